/*
 * Drives the animator frame by frame through a real Runtime and checks which callbacks, events and
 * warnings come out, and in what order. Objects start inactive, so states, behaviours and clips
 * are in place before activation makes each layer enter its first state. From there Play changes
 * state at once, while Step advances clip time, raises clip events and follows exits. The clip
 * tests build on the plain animator fixture and add a frame counter and an event log. The last
 * test sets up an animator from JSON text instead of calls and needs no fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/AnimatorController.h"
#include "Engine/AssetData.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"

namespace {

using Engine::Animator;
using Engine::AnimatorControllerParameterType;

// Writes every callback it gets into a vector owned by the test. All recorders of one test share
// that vector, so its order is the true call order across states and state machines.
class Recorder : public Engine::StateMachineBehaviour {
public:
    Recorder(std::string tag, std::vector<std::string>& log) : _tag(std::move(tag)), _log(log) {}
    void OnStateEnter(Animator&, const Engine::AnimatorStateInfo& info, int) override {
        _log.push_back(_tag + " enter " + info.fullPath);
    }
    void OnStateExit(Animator&, const Engine::AnimatorStateInfo& info, int) override {
        _log.push_back(_tag + " exit " + info.fullPath);
    }
    void OnStateMachineEnter(Animator&, int) override { _log.push_back(_tag + " machine enter"); }
    void OnStateMachineExit(Animator&, int) override { _log.push_back(_tag + " machine exit"); }

private:
    std::string _tag;
    std::vector<std::string>& _log;
};

class AnimatorTest : public ::testing::Test {
protected:
    // The object is switched off before the Animator is added. Tests can then add states and
    // behaviours first and choose when the layers enter their first states.
    AnimatorTest() {
        Engine::Debug::SetDefaultSinkEnabled(false);
        runtime = std::make_unique<Engine::Runtime>();
        log = std::make_unique<Engine::CapturingLogSink>();
        auto* go = Engine::GameObject::Create("Animated");
        go->SetActive(false);
        animator = go->AddComponent<Animator>();
    }
    // The runtime goes first, while the capturing sink still exists, and the default sink comes
    // back only after both are gone.
    ~AnimatorTest() override {
        runtime.reset();
        log.reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::CapturingLogSink> log;
    // Not owned here: it points to the component on the object created in the constructor.
    Animator* animator = nullptr;
};

// Setup mistakes throw, while reads and writes that name the wrong parameter only log a warning,
// so the test counts warnings as it goes.
TEST_F(AnimatorTest, MissingOrMistypedParametersWarnAndChangeNothing) {
    animator->AddParameter("speed", AnimatorControllerParameterType::Float);
    animator->AddParameter("jump", AnimatorControllerParameterType::Trigger);
    // A name can be used once, even when the second use asks for another type.
    EXPECT_THROW(animator->AddParameter("speed", AnimatorControllerParameterType::Int),
                 std::invalid_argument);

    // Written by hash and read back by name below: both reach the same parameter.
    animator->SetFloat(Animator::StringToHash("speed"), 2.5f);
    animator->SetInteger("speed", 4);
    animator->SetFloat("missing", 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);
    // One warning for the integer written to a Float parameter and one for the missing name. The
    // value is still 2.5, not 4.
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 2u);

    animator->SetTrigger("jump");
    // A trigger is read through GetBool: true once set, false after the reset.
    EXPECT_TRUE(animator->GetBool("jump"));
    animator->ResetTrigger("jump");
    EXPECT_FALSE(animator->GetBool("jump"));
    EXPECT_FALSE(animator->GetBool("missing"));
    // The third warning comes from reading "missing"; the reads of "jump" add none.
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 3u);
}

TEST_F(AnimatorTest, PlayRunsExitsInnermostFirstAndEntersOutermostFirst) {
    std::vector<std::string> calls;
    // The order matters: the first path of each layer is the state it enters on activation, here
    // Idle and Wave. The part before the first dot names the layer, so these four paths make two
    // layers.
    for (const char* path : {"Base Layer.Idle", "Base Layer.A.B.Run", "Base Layer.A.Walk", "Upper.Wave"})
        animator->AddState(path);
    // "Base Layer.A" was never added as a state. It exists as a state machine because state paths
    // run through it, and so it can carry behaviours; "Base Layer.C" lies on no path and throws.
    animator->AddBehaviour<Recorder>("Base Layer.A", "A", calls);
    animator->AddBehaviour<Recorder>("Base Layer.A.B", "B", calls);
    animator->AddBehaviour<Recorder>("Base Layer.A.B.Run", "Run", calls);
    animator->AddBehaviour<Recorder>("Upper.Wave", "Wave", calls);
    EXPECT_THROW(animator->AddBehaviour<Recorder>("Base Layer.C", "C", calls), std::invalid_argument);

    animator->GetGameObject()->SetActive(true);  // each layer enters its first state
    // Base Layer has entered Idle too, but Idle has no behaviour to report it.
    EXPECT_EQ(calls, std::vector<std::string>{"Wave enter Upper.Wave"});
    EXPECT_EQ(animator->LayerCount(), 2);

    calls.clear();
    // Idle lies outside A and B, so both machines are entered before any state callback. The
    // state's entry is then told to A, B and Run in turn, each with the path of Run.
    animator->Play("Run");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"A machine enter", "B machine enter", "A enter Base Layer.A.B.Run",
                                        "B enter Base Layer.A.B.Run", "Run enter Base Layer.A.B.Run"}));
    calls.clear();
    animator->Play("Base Layer.A.Walk");
    // Walk is still inside A, so only B reports a machine exit and A gets no machine callback. A
    // does hear the state change itself: the exit from Run and the entry into Walk.
    EXPECT_EQ(calls, (std::vector<std::string>{"Run exit Base Layer.A.B.Run", "B exit Base Layer.A.B.Run",
                                               "A exit Base Layer.A.B.Run", "B machine exit",
                                               "A enter Base Layer.A.Walk"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.A.Walk"));

    calls.clear();
    animator->Play("Nowhere");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Nowhere"));
    // Layers 0 and 1 exist. An unknown state only warns, but a layer index out of range throws.
    EXPECT_THROW(animator->Play("Idle", 5), std::out_of_range);
}

TEST_F(AnimatorTest, PlayFromInsideACallbackIsRefused) {
    // Its Play call throws inside OnStateEnter, and the exception travels out through the outer
    // Play that the test calls.
    struct Reentrant : Engine::StateMachineBehaviour {
        void OnStateEnter(Animator& a, const Engine::AnimatorStateInfo&, int) override { a.Play("Idle"); }
    };
    animator->AddState("Base Layer.Idle");
    animator->AddState("Base Layer.Jump");
    animator->AddBehaviour<Reentrant>("Base Layer.Jump");
    // Activation enters Idle, which has no behaviour, so the refusal first happens in Play("Jump")
    // below.
    animator->GetGameObject()->SetActive(true);
    EXPECT_THROW(animator->Play("Jump"), std::logic_error);
    animator->Play("Idle");  // usable afterwards
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// An attack clip that leaves for the idle stance, and a listener noting each event with the state it came in.
class AnimatorClipTest : public AnimatorTest {
protected:
    // Attack lasts 0.5 s with events at 0.2 and 0.3 and leaves for Idle; Hurt gets its clip in the
    // tests that need one.
    AnimatorClipTest() {
        animator->AddState("Base Layer.Idle");
        animator->AddState("Base Layer.Attack");
        animator->AddState("Base Layer.Hurt");
        animator->SetClip("Base Layer.Attack", Clip(0.5f, false, {{0.2f, "Hit"}, {0.3f, "TakeDamage"}}),
                          "Idle");
        // Each event is noted before onEvent runs, so it stays in the log even when the hook
        // changes the state.
        animator->SetEventListener([this](const Engine::AnimationEvent& event) {
            EXPECT_EQ(event.functionHash, Animator::StringToHash(event.functionName));
            heard.push_back(std::to_string(frames) + " " + event.functionName);
            if (onEvent) onEvent(event);
        });
        animator->GetGameObject()->SetActive(true);
    }

    static Engine::AnimationClip Clip(float length, bool loop,
                                      std::vector<std::pair<float, std::string>> events) {
        Engine::AnimationClip clip{length, loop, {}};
        for (auto& [time, name] : events) clip.events.push_back({time, name, Animator::StringToHash(name)});
        return clip;
    }
    // The counter goes up before the step, so events raised in the first step are noted with frame
    // 1.
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) {
            ++frames;
            runtime->Step(dt);
        }
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).fullPath; }

    int frames = 0;
    std::vector<std::string> heard;
    // Optional hook for a single test; while empty it is skipped.
    std::function<void(const Engine::AnimationEvent&)> onEvent;
};

// The clip plays for its length at the animator's speed: each event once, in the frame its time is passed,
// then the exit state; at speed 0 it stands still.
TEST_F(AnimatorClipTest, AClipRaisesItsEventsAsItsTimePassesThemAndLeavesForItsExit) {
    struct Case {
        float speed;
        std::vector<std::string> heard;
        int leftAtFrame;  // 0: never within 20 frames
    };
    // Steps of 0.1 s at speed 1 reach 0.2, 0.3 and 0.5 in frames 2, 3 and 5. At speed 2 the clip
    // time goes 0.2, 0.4, 0.6, so the events fall in frames 1 and 2 and the exit in frame 3. An
    // event counts as passed when the time lands exactly on it.
    for (const Case& c : {Case{1.0f, {"2 Hit", "3 TakeDamage"}, 5}, Case{2.0f, {"1 Hit", "2 TakeDamage"}, 3},
                          Case{0.0f, {}, 0}}) {
        SCOPED_TRACE(c.speed);
        // Each case starts from Idle with the counter and the log cleared, so nothing carries over
        // from the one before.
        animator->Play("Idle");
        Frames(1);
        frames = 0;
        heard.clear();
        animator->SetSpeed(c.speed);
        animator->Play("Attack");
        // Stays 0 if the state has not returned to Idle within 20 frames, which is what the case
        // at speed 0 expects.
        int left = 0;
        for (int i = 0; i < 20 && left == 0; ++i) {
            Frames(1);
            if (State() == "Base Layer.Idle") left = frames;
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(left, c.leftAtFrame);
        if (c.speed == 0.0f) {
            EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).time, 0.0f);
        }
        animator->SetSpeed(1.0f);
    }
    // Without an exit the last pose holds and nothing more is raised.
    animator->SetClip("Base Layer.Hurt", Clip(0.2f, false, {{0.2f, "End"}}));
    // The event sits exactly at the clip's end. Frame 2 reaches 0.2 and raises it; the four frames
    // after that neither repeat it nor move the time on.
    heard.clear();
    frames = 0;
    animator->Play("Hurt");
    Frames(6);
    EXPECT_EQ(heard, (std::vector<std::string>{"2 End"}));
    EXPECT_EQ(State(), "Base Layer.Hurt");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).time, 0.2f);
}

// A looping clip raises its events at its start on entering and again each time round; a frame longer than
// the clip goes round once, not as many times as it holds the clip.
TEST_F(AnimatorClipTest, ALoopingClipRaisesItsEventsEachTimeRound) {
    animator->SetClip("Base Layer.Idle", Clip(0.5f, true, {{0.0f, "Start"}, {0.25f, "Half"}}));
    animator->Play("Idle");
    Frames(6, 0.2f);  // 0.2 0.4 0.6->0.1 0.3 0.5->0.0 0.2
    EXPECT_EQ(heard, (std::vector<std::string>{"1 Start", "2 Half", "3 Start", "4 Half", "5 Start"}));
    heard.clear();
    // The clip stands at 0.2 and the step takes it to 2.2, which is 0.2 again after wrapping. The
    // rest of the first round gives Half and the new start gives Start. Half is not raised a
    // second time, as 0.25 lies beyond 0.2.
    Frames(1, 2.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"7 Half", "7 Start"}));
    EXPECT_EQ(State(), "Base Layer.Idle");
}

// A listener that plays another state ends the frame's events of the one it left; the new state's clip
// starts from its beginning in the next frame.
TEST_F(AnimatorClipTest, AListenerThatPlaysAnotherStateEndsTheEventsOfTheOneLeft) {
    animator->SetClip("Base Layer.Hurt", Clip(0.4f, false, {{0.0f, "Flinch"}}), "Idle");
    // An event listener may call Play, unlike a behaviour callback, where it throws.
    onEvent = [this](const Engine::AnimationEvent& event) {
        if (event.functionName == "Hit") animator->Play("Hurt");
    };
    animator->Play("Attack");
    // One step of 0.35 passes both 0.2 and 0.3, yet TakeDamage is dropped because Hit has already
    // moved the animator to Hurt.
    Frames(1, 0.35f);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 Hit"}));
    EXPECT_EQ(State(), "Base Layer.Hurt");
    // Flinch sits at time 0 and is still heard only in frame 2: the new clip does not use up what
    // is left of the frame that started it.
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 Hit", "2 Flinch"}));
}

TEST_F(AnimatorClipTest, ClipsThatCannotPlayAreRefused) {
    // Refused in turn: a state that was never added, a clip without length, and an event at 0.6 in
    // a clip of 0.5.
    EXPECT_THROW(animator->SetClip("Base Layer.Nowhere", Clip(1.0f, false, {})), std::invalid_argument);
    EXPECT_THROW(animator->SetClip("Base Layer.Idle", Clip(0.0f, false, {})), std::invalid_argument);
    EXPECT_THROW(animator->SetClip("Base Layer.Idle", Clip(0.5f, false, {{0.6f, "Late"}})),
                 std::invalid_argument);
    // An exit that names no state is told when the clip ends, and the state holds.
    animator->SetClip("Base Layer.Hurt", Clip(0.1f, false, {}), "Nowhere");
    // The clip of 0.1 s ends in the first frame; the second shows that the state holds.
    animator->Play("Hurt");
    Frames(2);
    EXPECT_EQ(State(), "Base Layer.Hurt");
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Nowhere"));
}

// A controller file sets up an animator; a file that could not play is refused with the field named.
TEST(AnimatorControllerTest, AFileSetsUpParametersStatesClipsAndExitsOrNamesItsFault) {
    // Shows what may be left out: Idle's clip lists no events, Attack's has no loop field, and
    // Idle has no exit.
    const std::string good =
        R"({"parameters": [{"name": "Action", "type": "Int"}, {"name": "hit", "type": "Trigger"}],
        "states": [{"path": "Base Layer.Idle", "clip": {"length": 1, "loop": true}},
                   {"path": "Base Layer.Attack", "exit": "Idle",
                    "clip": {"length": 0.5, "events": [{"time": 0.2, "function": "Hit"}]}}]})";
    const auto controller = Engine::AnimatorController::Parse(good, "good.json");
    ASSERT_EQ(controller.States().size(), 2u);
    ASSERT_TRUE(controller.States()[1].clip.has_value());
    EXPECT_EQ(controller.States()[1].clip->events[0].functionHash, Animator::StringToHash("Hit"));
    {
        Engine::Runtime runtime;
        auto* go = Engine::GameObject::Create("Animated");
        go->SetActive(false);
        auto* animator = go->AddComponent<Animator>();
        // Applied while the object is off, so that switching it on enters Idle, the first state in
        // the file.
        controller.Apply(*animator);
        EXPECT_TRUE(animator->HasParameter(Animator::StringToHash("hit")));
        go->SetActive(true);
        // The current state's hash is that of its short name, not of its full path.
        EXPECT_EQ(animator->CurrentStateHash(0), Animator::StringToHash("Idle"));
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
        animator->Play("Attack");
        // Six steps make 0.6 s, more than Attack's 0.5, so its exit to Idle has been taken.
        for (int i = 0; i < 6; ++i) runtime.Step(0.1f);
        EXPECT_EQ(animator->CurrentStateHash(0), Animator::StringToHash("Idle"));
    }

    struct Bad {
        const char* text;
        const char* fault;
    };
    // Wraps a clip in an otherwise valid controller, so the clip or the extra field is the only
    // thing wrong. The extra text lands inside the state object after the clip and must bring its
    // own leading comma.
    const auto state = [](const char* clip, const char* extra = "") {
        return std::string(
                   R"({"parameters": [], "states": [{"path": "Base Layer.Idle"}, {"path": "Base Layer.A", "clip": )") +
               clip + extra + "}]}";
    };
    // Each text is paired with a fragment its error message must contain. An exit to an unknown
    // state is refused here already, while SetClip accepts one and warns only when the clip ends.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {R"({"parameters": [{"name": "x", "type": "Vector"}], "states": []})", "Vector"},
        {R"({"parameters": [{"name": "x", "type": "Int"}, {"name": "x", "type": "Bool"}], "states": []})",
         "named twice"},
        {R"({"parameters": [], "states": [{"path": "Idle"}]})", "layer and a name"},
        {R"({"parameters": [], "states": [{"path": "Base Layer.Idle"}, {"path": "Base Layer.Idle"}]})",
         "named twice"},
        {state(R"({"length": 0})"), "positive"},
        {state(R"({"length": 0.5, "events": [{"time": 0.7, "function": "Hit"}]})"), "within its clip"},
        {state(
             R"({"length": 0.5, "events": [{"time": 0.3, "function": "B"}, {"time": 0.1, "function": "A"}]})"),
         "time order"},
        {state(R"({"length": 0.5})", R"(, "exit": "Elsewhere")"), "no state 'Elsewhere'"},
        {state(R"({"loop": true})"), "length"},
    };
    for (const auto& [text, fault] : bad) {
        SCOPED_TRACE(text);
        try {
            (void)Engine::AnimatorController::Parse(text, "bad.json");
            // Reached only when Parse returns without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::DataFileError& error) {
            // The message must name both the fault and the file it was read from.
            EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("bad.json"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
