/*
 * Tests the animation helpers from hash constants up to running state machines. The animator tests
 * build an inactive object, attach behaviours to states and then move between states with Play,
 * observing parameters or events. The vertex animation tests step a controller in frames of 0.25 s
 * and read the progress and speed it writes to the renderer's material. The times and speeds used
 * there are exact in binary, which is why whole float sequences can be compared for equality.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Material.h"
#include "Engine/Renderer.h"
#include "Utils/Animations/AnimatorParameterReset.h"
#include "Utils/Animations/StateEventsTrigger.h"
#include "Utils/Animations/VatAnimationsController.h"
#include "Utils/AnimatorHashes.h"
#include "Utils/Doubles/RuntimeFixture.h"

using Engine::Animator;
using Utils::AnimatorHashes;
using Utils::Animations::AnimatorParameterReset;
using Utils::Animations::StateEventsTrigger;
using Utils::Animations::VatAnimationsController;
using Utils::Animations::VatAnimationState;

// CRC-32 check value of "123456789".
static_assert(Animator::StringToHash("123456789") == static_cast<int>(0xCBF43926u));

TEST(AnimatorHashesTest, FieldsHashTheirNamesAndPairsShareValues) {
    struct Case {
        int field;
        const char* name;
    };
    // Several fields do not spell their string, such as Emote_11 for "Emote-Dance-01", so renaming
    // a field must leave the hashed text alone.
    const std::vector<Case> cases = {
        {AnimatorHashes::StateShown, "Shown"},
        {AnimatorHashes::ReadyFight, "Ready (Fight)"},
        {AnimatorHashes::Emote_11, "Emote-Dance-01"},
        {AnimatorHashes::inUIParameterId, "inUI"},
        {AnimatorHashes::IdleUITrigger, "idle-UI"},
        {AnimatorHashes::CompleteAnimatorHash, "isForceComplete"},
        {AnimatorHashes::Animate, "Animate"},
        {AnimatorHashes::DamageGet_to_Lose, "DamageGet-to-Lose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.field, Animator::StringToHash(c.name));
    }
    // These pairs are two names for one parameter and must stay equal.
    EXPECT_EQ(AnimatorHashes::MoveAnimatorHash, AnimatorHashes::MoveParameterId);
    EXPECT_EQ(AnimatorHashes::MoveSpeedFactorAnimatorHash, AnimatorHashes::MoveSpeedFactorParameterId);
    EXPECT_EQ(AnimatorHashes::InitAnimatorHash, AnimatorHashes::InitTriggerId);
    // These names look like pairs too, but they hash different strings, so one cannot replace the
    // other.
    EXPECT_NE(AnimatorHashes::OutAnimatorHash, AnimatorHashes::OutLowercaseAnimatorHash);
    EXPECT_NE(AnimatorHashes::ShowAnimatorHash, AnimatorHashes::ShowTrigger);
    EXPECT_NE(AnimatorHashes::AlarmAnimatorHash, AnimatorHashes::AlarmTrigger);
}

class AnimationHelpersTest : public UtilsTest::RuntimeFixture {
protected:
    // The object is returned inactive, so the caller can still attach behaviours before activation
    // enters the first state added. Callers have to activate it themselves.
    Animator* MakeAnimator(const std::vector<std::string>& states) {
        auto* obj = Make("Animated");
        obj->SetActive(false);
        auto* animator = obj->AddComponent<Animator>();
        for (const auto& s : states) animator->AddState(s);
        return animator;
    }
};

TEST_F(AnimationHelpersTest, ParameterResetClearsItsParameterOnEnterOrExit) {
    using Type = AnimatorParameterReset::ParameterType;
    using When = AnimatorParameterReset::ResetType;
    struct Case {
        Type type;
        When when;
    };
    for (const Case c : std::vector<Case>{{Type::Trigger, When::OnEnter},
                                          {Type::Bool, When::OnEnter},
                                          {Type::Float, When::OnExit},
                                          {Type::Integer, When::OnExit},
                                          {Type::Trigger, When::OnExit},
                                          {Type::Float, When::OnEnter}}) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " " << static_cast<int>(c.when));
        // A new animator per case, so that one behaviour and one parameter type are in play at a
        // time.
        auto* animator = MakeAnimator({"Base Layer.Idle", "Base Layer.Hit"});
        animator->AddBehaviour<AnimatorParameterReset>("Base Layer.Hit", c.type, c.when, "p");
        animator->GetGameObject()->SetActive(true);  // enters Idle
        // Writes the test value if asked, then reads the parameter back as a float so the four
        // types share the checks below. A trigger is read through GetBool, giving 1 while it is
        // set and 0 once reset.
        auto setAndRead = [&](bool set) {
            switch (c.type) {
                case Type::Trigger:
                    if (set) animator->SetTrigger("p");
                    return animator->GetBool("p") ? 1.0f : 0.0f;
                case Type::Bool:
                    if (set) animator->SetBool("p", true);
                    return animator->GetBool("p") ? 1.0f : 0.0f;
                case Type::Float:
                    if (set) animator->SetFloat("p", 2.5f);
                    return animator->GetFloat("p");
                case Type::Integer:
                    if (set) animator->SetInteger("p", 7);
                    return static_cast<float>(animator->GetInteger("p"));
            }
            // Not reached for the four kinds in the switch; it gives the lambda a return value on
            // the remaining path.
            return -1.0f;
        };
        // Indexed by the numeric value of ParameterType, so the entries must keep the order of
        // that enum.
        const Engine::AnimatorControllerParameterType kinds[] = {
            Engine::AnimatorControllerParameterType::Trigger, Engine::AnimatorControllerParameterType::Bool,
            Engine::AnimatorControllerParameterType::Float, Engine::AnimatorControllerParameterType::Int};
        animator->AddParameter("p", kinds[static_cast<int>(c.type)]);
        const float set = setAndRead(true);
        // The value has to differ from zero, or a reset could not be told from a parameter that
        // was never written.
        ASSERT_NE(set, 0.0f);

        animator->Play("Hit");
        // The behaviour sits on Hit, so entering it clears an OnEnter parameter, while an OnExit
        // one keeps its value, such as 2.5 for the float.
        EXPECT_EQ(setAndRead(false), c.when == When::OnEnter ? 0.0f : set);
        // Written again because an OnEnter reset has just cleared it. Leaving Hit must then clear
        // it in the OnExit cases and leave it alone in the others.
        setAndRead(true);
        animator->Play("Idle");
        EXPECT_EQ(setAndRead(false), c.when == When::OnExit ? 0.0f : set);
    }
    // Playing a state that cannot be found logs a warning, so a count of zero also confirms that
    // the state names above were resolved.
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 0u);
}

TEST_F(AnimationHelpersTest, ParameterResetRejectsUnknownKinds) {
    auto* animator = MakeAnimator({"Base Layer.Idle", "Base Layer.Hit"});
    // Four is one past the last kind. Attaching the behaviour and entering Idle go through; the
    // value is examined when Hit is entered and the reset runs.
    animator->AddBehaviour<AnimatorParameterReset>("Base Layer.Hit",
                                                   static_cast<AnimatorParameterReset::ParameterType>(4),
                                                   AnimatorParameterReset::ResetType::OnEnter, "p");
    animator->GetGameObject()->SetActive(true);
    EXPECT_THROW(animator->Play("Hit"), std::out_of_range);
}

TEST_F(AnimationHelpersTest, StateEventsReportStatesAndSubMachinesWithTheirHashes) {
    auto* animator = MakeAnimator({"Base Layer.Idle", "Base Layer.Combat.Attack", "Base Layer.Combat.Block"});
    // Attached to a sub-machine, the behaviour hears about the states inside it as well as about
    // entering and leaving the machine itself.
    auto* trigger = animator->AddBehaviour<StateEventsTrigger>("Base Layer.Combat");
    auto* silent = animator->AddBehaviour<StateEventsTrigger>("Base Layer.Idle");
    std::vector<std::string> events;
    // Turns a reported hash back into text. States report the hash of their short name, the
    // machine that of its full path; anything else would show up as "?".
    const auto name = [](int hash) {
        for (const char* n : {"Idle", "Attack", "Block", "Base Layer.Combat"})
            if (Animator::StringToHash(n) == hash) return std::string(n);
        return std::string("?");
    };
    // The subscription handles are kept in locals, as the end of the test unsubscribes one of
    // them.
    auto enter = trigger->OnStateEnterHandler.Subscribe([&](int h) { events.push_back("enter " + name(h)); });
    auto exit = trigger->OnStateExitHandler.Subscribe([&](int h) { events.push_back("exit " + name(h)); });
    auto machineEnter = trigger->OnStateMachineEnterHandler.Subscribe(
        [&](int h) { events.push_back("machine enter " + name(h)); });
    auto machineExit = trigger->OnStateMachineExitHandler.Subscribe(
        [&](int h) { events.push_back("machine exit " + name(h)); });

    animator->GetGameObject()->SetActive(true);  // Idle: the silent trigger has no handlers
    // Attack enters the machine first and then the state. Going on to Block stays inside, so only
    // state events follow. The failed play of "idle" leaves Block running, and the move to Idle
    // then exits the state before the machine.
    animator->Play("Attack");
    animator->Play("Base Layer.Combat.Block");
    animator->Play(AnimatorHashes::IdleTrigger);  // "idle": no such state, a warning
    animator->Play("Idle");
    EXPECT_EQ(events,
              (std::vector<std::string>{"machine enter Base Layer.Combat", "enter Attack", "exit Attack",
                                        "enter Block", "exit Block", "machine exit Base Layer.Combat"}));
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 1u);
    EXPECT_EQ(silent->OnStateEnterHandler.Count(), 0u);

    // Removes one handler: the next play of Attack still reports the machine, but no longer the
    // state.
    enter.Unsubscribe();
    events.clear();
    animator->Play("Attack");
    EXPECT_EQ(events, (std::vector<std::string>{"machine enter Base Layer.Combat"}));
}

// ---- vertex animations ----

class VatTest : public AnimationHelpersTest {
protected:
    void SetUp() override {
        AnimationHelpersTest::SetUp();
        auto* obj = Make("Villager");
        // Inactive while being set up, so the controller has its mesh, states and blend time when
        // activation starts the default state.
        obj->SetActive(false);
        renderer = obj->AddComponent<Engine::MeshRenderer>();
        shared = std::make_shared<Engine::Material>("VatShared");
        renderer->SetSharedMaterial(shared);
        controller = obj->AddComponent<VatAnimationsController>();
        controller->SetVatMesh(renderer);
        // After the name comes a flag that marks a still pose, then start time, end time and
        // speed. Idle therefore advances 0.5 * 0.25 = 0.125 per frame and Walk 0.25, while Sit
        // holds at 3.0.
        controller->SetAnimationStates({{"Idle", false, 0.25f, 0.5f, 0.5f},
                                        {"Walk", false, 1.0f, 2.0f, 1.0f},
                                        {"Sit", true, 3.0f, 3.0f, 0.0f}});
        // One second equals four frames of Run, so a blend reaches its target on the fourth value.
        controller->SetBlendTime(1.0f);
        obj->SetActive(true);
    }

    // Reads from the material now on the renderer, which after activation is the controller's own
    // instance and no longer `shared`.
    float Progress() const { return renderer->SharedMaterial()->GetFloat("_Progress"); }
    float Speed() const { return renderer->SharedMaterial()->GetFloat("_Speed"); }
    // Progress after each of `count` frames of 0.25 s.
    std::vector<float> Run(int count) {
        std::vector<float> seen;
        for (int i = 0; i < count; ++i) {
            runtime->Step(0.25f);
            seen.push_back(Progress());
        }
        return seen;
    }

    Engine::MeshRenderer* renderer = nullptr;
    std::shared_ptr<Engine::Material> shared;
    VatAnimationsController* controller = nullptr;
};

TEST_F(VatTest, DefaultStateLoopsFromZeroThenWrapsToItsStart) {
    EXPECT_EQ(controller->CurrentStateName(), "Idle");
    // Activation writes the start time 0.25, but the loop counts from 0, so the first frame moves
    // the value back to 0.125.
    EXPECT_FLOAT_EQ(Progress(), 0.25f);
    EXPECT_FLOAT_EQ(Speed(), 0.5f);
    EXPECT_NE(renderer->SharedMaterial(), shared);  // its own instance
    // The shared material never received the property, so other renderers using it would not be
    // animated along.
    EXPECT_FALSE(shared->HasProperty(VatAnimationsController::ProgressProperty()));
    // 0.125 per frame from 0; at 0.5 (EndTime) it goes back to 0.25 (StartTime).
    EXPECT_EQ(Run(6), (std::vector<float>{0.125f, 0.25f, 0.375f, 0.25f, 0.375f, 0.25f}));
}

TEST_F(VatTest, SameStateDoesNothingWhateverForceSays) {
    Run(3);
    controller->SetAnimationState("Idle", false);
    EXPECT_FALSE(controller->IsBlending());
    EXPECT_FLOAT_EQ(Progress(), 0.375f);
    // The loop goes on from where it was: 0.375 + 0.125 reaches the end at 0.5 and wraps to 0.25.
    // A restart would have given 0.125.
    EXPECT_EQ(Run(1), std::vector<float>{0.25f});
}

TEST_F(VatTest, BlendRunsFromTheLoopPositionToTheNewStart) {
    Run(3);  // loop at 0.375
    controller->SetAnimationState("Walk", false);
    EXPECT_TRUE(controller->IsBlending());
    EXPECT_FALSE(controller->IsLooping());
    EXPECT_FLOAT_EQ(Progress(), 0.375f);
    // The speed changes to that of Walk at once; just the progress is blended, by (1.0 - 0.375) /
    // 4 = 0.15625 per frame.
    EXPECT_FLOAT_EQ(Speed(), 1.0f);
    // 1 s blend to 1.0; then the loop starts from 0 on the next frame.
    EXPECT_EQ(Run(5), (std::vector<float>{0.53125f, 0.6875f, 0.84375f, 1.0f, 0.25f}));
    EXPECT_TRUE(controller->IsLooping());
}

TEST_F(VatTest, BlendRightAfterAChangeStartsFromZeroAndAPoseStaysStill) {
    // Forced, so the progress jumps to the pose without a blend, and no loop starts afterwards.
    controller->SetAnimationState("Sit", true);
    EXPECT_FLOAT_EQ(Progress(), 3.0f);
    EXPECT_FLOAT_EQ(Speed(), 0.0f);
    EXPECT_EQ(Run(3), (std::vector<float>{3.0f, 3.0f, 3.0f}));
    EXPECT_FALSE(controller->IsLooping());

    controller->SetAnimationState("Walk", false);
    // The blend starts from the loop position, which the change to Sit left at 0, not from the 3.0
    // on display. It then rises by 1.0 / 4 = 0.25 per frame.
    EXPECT_FLOAT_EQ(Progress(), 0.0f);
    EXPECT_EQ(Run(2), (std::vector<float>{0.25f, 0.5f}));

    // The unfinished blend stood at 0.5, but blending does not move the loop position. The new
    // blend starts at 0 again and rises by 3.0 / 4 = 0.75 per frame; the fifth value shows the
    // pose holding.
    controller->SetAnimationState("Sit", false);  // blend from the loop position 0 into the pose
    EXPECT_EQ(Run(5), (std::vector<float>{0.75f, 1.5f, 2.25f, 3.0f, 3.0f}));
    EXPECT_FALSE(controller->IsLooping());
    EXPECT_FALSE(controller->IsBlending());
}

TEST_F(VatTest, ForcedSwitchEndsABlendAndJumps) {
    controller->SetAnimationState("Walk", false);
    Run(1);
    // Interrupts the blend after one of its four frames. The values that follow are those of a
    // fresh Idle: its start time at once, then the loop from 0.
    controller->SetAnimationState("Idle", true);
    EXPECT_FALSE(controller->IsBlending());
    EXPECT_FLOAT_EQ(Progress(), 0.25f);
    EXPECT_EQ(Run(2), (std::vector<float>{0.125f, 0.25f}));
}

TEST_F(VatTest, UnknownStateIsLoggedAndIgnored) {
    controller->SetAnimationState("Run", false);
    // The name is checked before anything changes, so the current state keeps running and no blend
    // begins.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Cannot find VAT animation state with name Run"));
    EXPECT_EQ(controller->CurrentStateName(), "Idle");
    EXPECT_FALSE(controller->IsBlending());
}

TEST_F(VatTest, ValidationReportsMissingAndDuplicateNames) {
    // The first Idle is accepted and both later ones are reported, so three equal names give two
    // messages. The empty name gets its own message, and the report follows the order of the list.
    controller->SetAnimationStates({{"Idle"}, {""}, {"Walk"}, {"Idle"}, {"Idle"}});
    Utils::Extensions::ValidationReport report;
    controller->Validate(report);
    std::vector<std::string> messages;
    for (const auto& item : report.items) {
        EXPECT_EQ(item.resultType, Utils::Extensions::ValidationResultType::Error);
        messages.push_back(item.message);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"Animation state name is null or empty",
                                                  "Already have animation state with name: Idle",
                                                  "Already have animation state with name: Idle"}));
}
