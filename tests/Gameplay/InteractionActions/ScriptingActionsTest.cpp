/*
 * Runs interaction actions against a recording stage and compares the exact steps they asked for.
 * Execute returns a run; a test then advances engine frames, closes the recorded popup or cancels
 * the token source, and checks when the run completes. The timing checks rest on frames of 20 ms,
 * which agrees with the expected rate of 50 (1 / 0.02). The last test uses no stage and steps its
 * own Runtime to pin down how the frame rate is rounded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Engine/GameObject.h"
#include "Gameplay/InteractionActions/Analitics/AnaliticsActions.h"
#include "Gameplay/InteractionActions/Dialogs/TutorialStepActions.h"
#include "Gameplay/InteractionActions/General/GeneralActions.h"
#include "Gameplay/InteractionActions/StagingDoubles.h"
#include "Tasks/Cancellation.h"

namespace InteractionActionsTests {
namespace {

using namespace Gameplay::InteractionActions;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;
using Services::Analytics::AnalyticValue;
using ::UI::uGUIManager::GamePanels;
using Steps = std::vector<std::string>;

class ScriptingActionsTest : public CoreTests::EngineFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so recordings never leak between
    // tests. Loops inside one test share this stage and have to clear it themselves.
    std::shared_ptr<RecordingStage> stage = std::make_shared<RecordingStage>();
};

// The popup is closed by hand through the callback the stage kept, so the test decides when the
// step ends. Marking needs three things: a non-empty id, an id not yet done, and no cancellation
// before the close.
TEST_F(ScriptingActionsTest, ATutorialStepRunsUntilItHasOnceRunToItsEnd) {
    struct Case {
        const char* name;
        std::string id;
        bool alreadyDone;
        bool cancel;
        Steps steps;
    };
    const std::vector<Case> cases = {
        {"a new step runs and is marked",
         "controls_help",
         false,
         false,
         {"controls helper", "tutorial done controls_help"}},
        {"a completed step shows nothing", "controls_help", true, false, {}},
        {"a step without an id runs and is never marked", "", false, false, {"controls helper"}},
        {"a cancelled step is not marked", "controls_help", false, true, {"controls helper"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage->steps.clear();
        // Reset so that a non-empty callback below proves this case opened a popup. The completed
        // step opens none, and a callback left from the case before would be called by mistake.
        stage->closePopup = nullptr;
        stage->tutorialVariables =
            c.alreadyDone ? std::vector<std::string>{c.id} : std::vector<std::string>{};
        auto action = std::make_shared<Dialogs::ShowControlsHelperAction>(stage);
        action->m_tutorialId = c.id;
        Tasks::CancellationTokenSource cancel;
        auto run = action->Execute({}, cancel.Token());
        Frames(2);
        if (stage->closePopup) {
            EXPECT_FALSE(run.IsCompleted()) << "it waits for the popup to close";
            // The cancel comes before the close, so the action finds its token cancelled when it
            // resumes. The helper was already shown, which is why its step is still expected.
            if (c.cancel) cancel.Cancel();
            stage->closePopup();
        }
        Frames(2);
        EXPECT_TRUE(run.IsCompleted());
        EXPECT_EQ(stage->steps, c.steps);
    }
}

// Both passes wait out the pause after the close; cancellation changes what happens after it, not
// how long the run lasts.
TEST_F(ScriptingActionsTest, AVideoStepPlaysOverTheStoppedGameplayCamera) {
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "played");
        stage->steps.clear();
        // The first pass marks intro_video as done. Without this clear the second pass would treat
        // the video as completed and never open it.
        stage->tutorialVariables.clear();
        auto action = std::make_shared<Dialogs::PlayVideoAction>(stage);
        action->m_tutorialId = "intro_video";
        action->_videoId = "intro";
        Tasks::CancellationTokenSource cancel;
        auto run = action->Execute({}, cancel.Token());
        Frames(2);
        ASSERT_TRUE(stage->closePopup);
        if (cancelled) cancel.Cancel();
        stage->closePopup();
        // 100 ms after the close the camera comes back, unless the interaction was cancelled.
        Frames(3);
        // Three frames are 60 ms, short of the 100 ms pause. Five more make 160 ms, so the run
        // must have ended by then.
        EXPECT_FALSE(run.IsCompleted());
        Frames(5);
        EXPECT_TRUE(run.IsCompleted());
        const Steps played{"gameplay camera off listener", "video intro", "gameplay camera on",
                           "tutorial done intro_video"};
        // A cancelled run leaves the gameplay camera off and the tutorial unmarked, so whoever
        // cancels has to bring the camera back.
        const Steps stopped{"gameplay camera off listener", "video intro"};
        EXPECT_EQ(stage->steps, cancelled ? stopped : played);
    }
}

// The target must be active as soon as Execute returns, before any frame has run. At 5 frames (100
// of 200 ms) it is still shown; at 15 frames (300 ms) the time is over.
TEST_F(ScriptingActionsTest, ActivateForTimeShowsTheTargetForItsTimeUnlessCancelled) {
    auto* target = Engine::GameObject::Create("Hint");
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "timed");
        // The object is shared by both passes, so it starts hidden each time; otherwise the check
        // after Execute could pass without the action doing anything.
        target->SetActive(false);
        auto action = std::make_shared<General::ActivateForTimeAction>();
        action->m_target = target;
        action->m_milliseconds = 200;
        Tasks::CancellationTokenSource cancel;
        auto run = action->Execute({}, cancel.Token());
        EXPECT_TRUE(target->ActiveSelf());
        Frames(5);
        EXPECT_TRUE(target->ActiveSelf());
        if (cancelled) cancel.Cancel();
        Frames(10);
        EXPECT_TRUE(run.IsCompleted());
        // The timed run hides the target again, while the cancelled run completes and leaves it
        // active. The expected state therefore equals the flag.
        EXPECT_EQ(target->ActiveSelf(), cancelled);
    }
}

TEST_F(ScriptingActionsTest, TheDelayRunsItsFullTimeEvenWhenTheInteractionIsCancelled) {
    auto action = std::make_shared<General::TimeDelayAction>();
    action->m_milliseconds = 300;
    Tasks::CancellationTokenSource cancel;
    auto run = action->Execute({}, cancel.Token());
    // Cancelled before the first frame, yet the run is still pending at 200 ms and completes by
    // 320 ms. It ends as a normal completion, not as a cancelled one, so code that awaits it
    // carries on.
    cancel.Cancel();
    Frames(10);
    EXPECT_FALSE(run.IsCompleted());
    Frames(6);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.IsCanceled());
}

// No frame is advanced here, so both actions must finish inside Execute.
TEST_F(ScriptingActionsTest, TheGameControlsActionsSwitchTheirPanelsAndCompleteAtOnce) {
    auto hide = std::make_shared<General::DisableGameControlsAction>(stage);
    auto show = std::make_shared<General::EnableGameControlsAction>(stage);
    show->panelsToEnable = GamePanels::InteractPanel;
    auto hidden = hide->Execute({}, {});
    auto shown = show->Execute({}, {});
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_TRUE(shown.IsCompleted());
    // The numbers are the panel flags as decimal masks. 29 is 16 + 8 + 4 + 1 and lacks the 2 of
    // InteractPanel, so the default hide does not touch what the second action shows.
    EXPECT_EQ(stage->steps, (Steps{"panels 29 off", "panels 2 on"}));
    // The default leaves the interact button, the sense and the chat.
    for (const auto kept :
         {GamePanels::InteractPanel, GamePanels::RivuruvSensePanel, GamePanels::ChatButtonPanel})
        EXPECT_FALSE(::UI::uGUIManager::HasFlag(hide->panelsToDisable, kept));
}

// The actor report joins three sources: the id and type name from the actor's configuration, and
// the location from the stage.
TEST_F(ScriptingActionsTest, TheAnalyticsActionsReportTheActorAndTheFrameRate) {
    auto* object = Engine::GameObject::Create("Chest");
    auto* actor = object->AddComponent<Core::Gameplay::ActorSystem::Actor>();
    actor->SetConfiguration(std::make_shared<CoreTests::ActorDoubles::FakeActorConfiguration>(
        "chest_1", "chest", Gameplay::Configuration::Actors::ActorConfigType::InteractiveObject));
    auto report = std::make_shared<Analitics::AnaliticsActorAction>(stage);
    report->_eventId = AnalyticEventId::CutsceneStart;
    report->_actor = actor;
    auto fps = std::make_shared<Analitics::AnaliticsFramerateAction>(stage);
    fps->m_windowId = "village";
    // Frames have to run before the frame-rate action, because its value comes from measured frame
    // time.
    Frames(3);
    EXPECT_TRUE(report->Execute({}, {}).IsCompleted());
    EXPECT_TRUE(fps->Execute({}, {}).IsCompleted());

    ASSERT_EQ(stage->events.size(), 2u);
    EXPECT_EQ(stage->events[0].id, AnalyticEventId::CutsceneStart);
    const Services::Analytics::AnalyticParameters actorReport{
        {AnaliticParameterId::ItemId, std::string("chest_1")},
        {AnaliticParameterId::ItemType, Services::Analytics::AnalyticEnumMember{"InteractiveObject"}},
        {AnaliticParameterId::LocationId, std::string("location1")}};
    EXPECT_EQ(stage->events[0].parameters, actorReport);
    EXPECT_EQ(stage->events[1].id, AnalyticEventId::FpsCount);
    const Services::Analytics::AnalyticParameters frameRate{
        {AnaliticParameterId::WindowId, std::string("village")}, {AnaliticParameterId::Fps, 50}};
    EXPECT_EQ(stage->events[1].parameters, frameRate);
}

// Halves go to the even neighbour, so 12.5 gives 12 where ordinary rounding would give 13.
TEST(FrameRateSampleTest, RoundsOneOverTheSmoothedFrameTimeHalfToEven) {
    struct Case {
        float frameTime;
        int fps;
    };
    // 1/0.08 = 12.5 -> 12 (halves to even); 1/0.03 = 33.3 -> 33.
    for (const auto& c : std::vector<Case>{{0.08f, 12}, {0.2f, 5}, {0.03f, 33}, {0.02f, 50}}) {
        SCOPED_TRACE(c.frameTime);
        // A new Runtime per case keeps earlier frame times out of the smoothed value. One Step is
        // then enough for the sample to follow that frame time.
        Engine::Runtime runtime;
        runtime.Step(c.frameTime);
        EXPECT_EQ(FrameRateSample(), c.fps);
    }
}

}  // namespace
}  // namespace InteractionActionsTests
