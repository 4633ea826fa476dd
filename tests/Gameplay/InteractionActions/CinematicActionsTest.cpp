/*
 * Checks two actions that take over the camera: ShowCameraAnimationAction, which plays a clip on a
 * scene object, and ShowCinematicAction, which creates a timeline instance, plays it and slides
 * its camera back to the gameplay camera. Both run on a RecordingStage that keeps the calls and
 * analytic events in order. The tests start Execute, step frames of 0.02 s to a chosen moment and
 * look at the scene there, so their frame counts depend on the length of the clip or timeline plus
 * the slide of 0.5 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/InteractionSystem/InteractionDoubles.h"
#include "Engine/Camera.h"
#include "Engine/CameraBrain.h"
#include "Engine/CameraNoise.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Timeline.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/InteractionActions/Dialogs/CinematicActions.h"
#include "Gameplay/InteractionActions/StagingDoubles.h"
#include "Tasks/Cancellation.h"

namespace InteractionActionsTests {
namespace {

using namespace Gameplay::InteractionActions;
using namespace Gameplay::InteractionActions::Dialogs;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;
using Steps = std::vector<std::string>;

// Reduces the events to their ids, in order, so that a sequence can be compared apart from its
// parameters.
std::vector<AnalyticEventId> Ids(const std::vector<RecordingStage::Event>& events) {
    std::vector<AnalyticEventId> ids;
    for (const auto& event : events) ids.push_back(event.id);
    return ids;
}

// Runs the animation action on one clip object, which the cases share and which must be inactive
// again before each of them.
class CameraAnimationTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A frame behind, so the frame rate is known.
        Frames(1);
        auto* object = Engine::GameObject::Create("CameraClip");
        // Starts inactive, so that an object found active after a run was switched on by the
        // action.
        object->SetActive(false);
        animation = object->AddComponent<Engine::Animation>();
        action = std::make_shared<ShowCameraAnimationAction>(stage);
        action->m_animation = animation;
    }
    std::shared_ptr<RecordingStage> stage = std::make_shared<RecordingStage>();
    Engine::Animation* animation = nullptr;
    std::shared_ptr<ShowCameraAnimationAction> action;
};

TEST_F(CameraAnimationTest, PlaysTheClipAndReportsItsStartHalfwayAndEnd) {
    struct Case {
        const char* name;
        double length;
        bool cancel;
        std::vector<AnalyticEventId> events;
        bool activeAfter;
    };
    // The frame rate is sampled between start and end, so a clip that is over on its first pass
    // sends none. A cancelled run reports no end and leaves the object active, unlike a finished
    // one.
    const std::vector<Case> cases = {
        {"a clip of length 0 ends on its first pass",
         0.0,
         false,
         {AnalyticEventId::CutsceneStart, AnalyticEventId::CutsceneEnd},
         false},
        {"a clip of one second samples the frame rate once",
         1.0,
         false,
         {AnalyticEventId::CutsceneStart, AnalyticEventId::FpsCount, AnalyticEventId::CutsceneEnd},
         false},
        {"a cancelled clip ends at once, active and without its end",
         1.0,
         true,
         {AnalyticEventId::CutsceneStart},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage->events.clear();
        animation->clip = {"intro_pan", c.length};
        Tasks::CancellationTokenSource cancel;
        auto run = action->Execute({}, cancel.Token());
        // 3 frames are 0.06 s, well before the middle of the one second clip, so the cancelled
        // case cannot have sent its FpsCount yet.
        Frames(3);
        if (c.cancel) cancel.Cancel();
        // 63 frames in all are 1.26 s, enough for the one second clip to end; a cancelled run
        // needs only a moment to stop.
        Frames(c.cancel ? 2 : 60);
        EXPECT_TRUE(run.IsCompleted());
        EXPECT_EQ(Ids(stage->events), c.events);
        EXPECT_EQ(animation->GetGameObject()->ActiveSelf(), c.activeAfter);
        for (const auto& event : stage->events) {
            // Start, sample and end carry the same pair: the clip's name first, the frame rate
            // second. The size is asserted because the lines below index into the list.
            ASSERT_EQ(event.parameters.size(), 2u);
            EXPECT_EQ(event.parameters[0].second,
                      Services::Analytics::AnalyticValue(std::string("intro_pan")));
            // Frames of 0.02 s: 50 frames a second.
            EXPECT_EQ(event.parameters[1].second, Services::Analytics::AnalyticValue(50));
        }
        // The cancelled case leaves the object active, so it is put back by hand for whichever
        // case comes next.
        animation->GetGameObject()->SetActive(false);
    }
}

// Sets up the scene that a cinematic changes and has to give back: the player's position, the
// noise of his follow camera and the gameplay camera.
class CinematicTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* playerObject = Engine::GameObject::Create("Player");
        stage->player = playerObject->GetTransform();
        stage->player->SetPosition({1, 0, 1});
        interactor = playerObject->AddComponent<CoreTests::InteractionDoubles::FakeInteractor>();
        auto* follow = Engine::GameObject::Create("Follow", stage->player);
        follow->AddComponent<Engine::VirtualCamera>();
        noise = follow->AddComponent<Engine::CameraNoise>();
        // Two unequal values that are easy to tell from a default, so the test can see that each
        // gain is put back to its own.
        noise->m_AmplitudeGain = 0.7f;
        noise->m_FrequencyGain = 1.3f;

        auto* gameplay = Engine::GameObject::Create("GameplayCamera");
        // This position and the field of view of 40 are the target of the slide; the slide test
        // repeats both numbers.
        gameplay->GetTransform()->SetPosition({0, 5, -5});
        stage->gameplayCamera = gameplay->AddComponent<Engine::Camera>();
        stage->gameplayCamera->SetFieldOfView(40.0f);

        container = Engine::GameObject::Create("Container")->GetTransform();
        mark = Engine::GameObject::Create("Mark")->GetTransform();
        mark->SetPosition({9, 0, 9});
        // The instance is made only when the action asks for it, so a test can still change
        // duration before it calls Execute.
        stage->makeCinematic = [this](Engine::Transform* parent) { return MakeCinematic(parent); };

        action = std::make_shared<ShowCinematicAction>(stage);
        action->m_cinematicContainer = container;
        // The key comes back word for word in the recorded "create" step.
        action->m_assetReference =
            Core::Data::AssetsManager::AssetReference("0123456789abcdef0123456789abcdef");
    }

    // Builds what the action expects to find in an instance: a timeline object with the director,
    // and below it a camera with its brain. The members director, cinematicCamera and brain point
    // into the newest instance only.
    Engine::GameObject* MakeCinematic(Engine::Transform* parent) {
        // Counted up before use, so the first instance is Cinematic1, the name that the recorded
        // "destroy" step shows.
        auto* root = Engine::GameObject::Create("Cinematic" + std::to_string(++made), parent);
        auto* timeline = Engine::GameObject::Create("Timeline", root->GetTransform());
        timeline->SetActive(false);
        director = timeline->AddComponent<Engine::PlayableDirector>();
        director->playableAsset = {"village_intro", duration};
        auto* cameraObject = Engine::GameObject::Create("Camera", timeline->GetTransform());
        // Away from the gameplay camera in position and, with 70 against 40, in field of view, so
        // the slide has a distance to cover in both.
        cameraObject->GetTransform()->SetPosition({3, 3, 3});
        cinematicCamera = cameraObject->AddComponent<Engine::Camera>();
        cinematicCamera->SetFieldOfView(70.0f);
        brain = cameraObject->AddComponent<Engine::CameraBrain>();
        if (withoutCamera) Engine::Object::DestroyImmediate(cinematicCamera);
        return root;
    }

    std::shared_ptr<RecordingStage> stage = std::make_shared<RecordingStage>();
    CoreTests::InteractionDoubles::FakeInteractor* interactor = nullptr;
    Engine::CameraNoise* noise = nullptr;
    Engine::Transform* container = nullptr;
    Engine::Transform* mark = nullptr;
    std::shared_ptr<ShowCinematicAction> action;
    double duration = 1.0;
    bool withoutCamera = false;
    int made = 0;
    Engine::PlayableDirector* director = nullptr;
    Engine::Camera* cinematicCamera = nullptr;
    Engine::CameraBrain* brain = nullptr;
};

TEST_F(CinematicTest, PlaysSlidesBackToTheGameplayCameraAndRestoresWhatItChanged) {
    action->m_usePlayerPosition = true;
    action->m_playerPosition = mark;
    auto run = action->Execute({interactor, nullptr}, {});
    // Two frames in, the timeline runs and the player has been moved from (1, 0, 1) to his mark.
    Frames(2);
    EXPECT_EQ(stage->player->Position(), Engine::Vector3(9, 0, 9)) << "the player stands on his mark";
    EXPECT_FALSE(run.IsCompleted());
    // One second of timeline, then the slide of 0.5 s.
    Frames(50);
    EXPECT_EQ(stage->player->Position(), Engine::Vector3(1, 0, 1)) << "and is back once it stops";
    EXPECT_FALSE(run.IsCompleted()) << "the slide goes on";
    // The gameplay camera stays off during the slide; turned on now, it would cut to the end of
    // the movement.
    EXPECT_EQ(std::count(stage->steps.begin(), stage->steps.end(), "gameplay camera on"), 0);
    // 82 frames in all are 1.64 s, just past the 1.5 s of timeline and slide.
    Frames(30);
    ASSERT_TRUE(run.IsCompleted());
    // A failed run also counts as completed; taking the result throws in that case and fails the
    // test.
    run.Result();

    // "player placed" appears twice, onto the mark and back, with the frame rate sample of the
    // middle between them. The gameplay camera is on again before the instance is destroyed, and
    // the popup that blocks taps is the first to come and nearly the last to go.
    EXPECT_EQ(stage->steps,
              (Steps{"tutorial popup", "create 0123456789abcdef0123456789abcdef world", "sound 9004",
                     "event cutscene_start", "gameplay camera off", "player placed", "near fade off",
                     "event fps_count", "player placed", "gameplay camera on", "event cutscene_end",
                     "destroy Cinematic1", "sound 9005", "tutorial popup hidden", "near fade on"}));
    ASSERT_TRUE(stage->tutorialPopup);
    EXPECT_TRUE(stage->tutorialPopup->IsBlock) << "taps do not reach the game";
    EXPECT_EQ(stage->events[0].parameters[0].second,
              Services::Analytics::AnalyticValue(std::string("village_intro")));
    // Compared exactly, since the old gains are to be put back as they were and not calculated
    // anew.
    EXPECT_EQ(noise->m_AmplitudeGain, 0.7f);
    EXPECT_EQ(noise->m_FrequencyGain, 1.3f);
    EXPECT_EQ(stage->liveInstances, 0);
}

TEST_F(CinematicTest, TheSlideMovesTheCinematicCameraOntoTheGameplayCameraWithinItsDuration) {
    auto run = action->Execute({interactor, nullptr}, {});
    // The timeline ends after a second; halfway through the slide the camera is on its way.
    Frames(52);
    ASSERT_FALSE(brain->Enabled()) << "the brain stops following so the camera can slide";
    const Engine::Vector3 start = cinematicCamera->GetTransform()->Position();
    // 0.24 s more, about half of the slide, where the field of view must lie strictly between 70
    // and 40.
    Frames(12);
    const auto midway = cinematicCamera->GetTransform()->Position();
    EXPECT_LT(Engine::Vector3::Distance(midway, {0, 5, -5}), Engine::Vector3::Distance(start, {0, 5, -5}));
    EXPECT_GT(cinematicCamera->FieldOfView(), 40.0f);
    EXPECT_LT(cinematicCamera->FieldOfView(), 70.0f);
    EXPECT_FALSE(run.IsCompleted());
    // Nearly there shortly before the end of the slide.
    Frames(9);
    EXPECT_LT(Engine::Vector3::Distance(cinematicCamera->GetTransform()->Position(), {0, 5, -5}),
              Engine::Vector3::Distance(start, {0, 5, -5}) * 0.2f);
    // Another 0.24 s carries the run past the end of the slide.
    Frames(12);
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(CinematicTest, HalfTimeRoundsTheDurationToWholeSecondsFirst) {
    struct Case {
        double duration, half;
    };
    // Halves go to the even number: 2.5 becomes 2 and gives 1.0, while 3.5 becomes 4 and gives
    // 2.0, the same as 3.6. A duration of 0.4 becomes 0, so its half is 0.
    for (const auto& c : std::vector<Case>{{0.9, 0.5}, {0.4, 0.0}, {2.5, 1.0}, {3.5, 2.0}, {3.6, 2.0}}) {
        SCOPED_TRACE(c.duration);
        EXPECT_DOUBLE_EQ(ShowCinematicAction::HalfTime(c.duration), c.half);
    }
}

TEST_F(CinematicTest, TwoRunsInARowNeverKeepTwoInstances) {
    auto first = action->Execute({interactor, nullptr}, {});
    Frames(2);
    auto* firstInstance = action->CinematicObject();
    // The first run must have made its instance by now, or the comparison with the second one
    // would prove nothing.
    ASSERT_TRUE(firstInstance);
    Tasks::CancellationTokenSource cancel;
    // A run that ends early leaves its instance; the next one takes it away before it makes its own.
    auto second = action->Execute({interactor, nullptr}, cancel.Token());
    Frames(1);
    // Checked one frame after the second start: the old instance has to be gone as soon as the new
    // one is there, not when the first run ends.
    EXPECT_EQ(stage->liveInstances, 1);
    EXPECT_NE(action->CinematicObject(), firstInstance);
    cancel.Cancel();
    // 2 s is longer than a full run of 1.5 s, so both tasks have had time to finish whichever way
    // they end.
    Frames(100);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_LE(stage->liveInstances, 1);
}

TEST_F(CinematicTest, ACancelledCinematicOnlyLiftsItsBlocker) {
    Tasks::CancellationTokenSource cancel;
    auto run = action->Execute({interactor, nullptr}, cancel.Token());
    // 0.1 s into the one second timeline, so the cancel falls into the playing and not into the
    // slide.
    Frames(5);
    cancel.Cancel();
    Frames(2);
    EXPECT_TRUE(run.IsCompleted());
    // The blocker has to go even on a cancel, or taps would stay cut off from the game. The camera
    // and the near fade are left as the cinematic set them.
    EXPECT_EQ(stage->steps.back(), "tutorial popup hidden");
    EXPECT_EQ(std::count(stage->steps.begin(), stage->steps.end(), "gameplay camera on"), 0);
    EXPECT_EQ(std::count(stage->steps.begin(), stage->steps.end(), "near fade on"), 0);
    EXPECT_EQ(stage->liveInstances, 1) << "the instance stays until the next run";
}

TEST_F(CinematicTest, ACinematicThatCannotPlayFailsWithoutLeavingTheScreenBlocked) {
    struct Case {
        const char* name;
        bool makes;
        bool camera;
    };
    for (const auto& c : std::vector<Case>{{"no instance", false, true}, {"no camera", true, false}}) {
        SCOPED_TRACE(c.name);
        stage->steps.clear();
        withoutCamera = !c.camera;
        if (!c.makes) stage->makeCinematic = nullptr;
        auto run = action->Execute({interactor, nullptr}, {});
        Frames(1);
        ASSERT_TRUE(run.IsCompleted());
        // Completion alone does not tell success from failure; the error comes out only when the
        // result is taken.
        EXPECT_THROW(run.Result(), std::runtime_error);
        EXPECT_EQ(stage->steps.back(), "tutorial popup hidden");
        EXPECT_EQ(stage->liveInstances, 0);
        // The failure comes before the gameplay camera is switched off, so there is no camera left
        // to restore.
        EXPECT_EQ(std::count(stage->steps.begin(), stage->steps.end(), "gameplay camera off"), 0);
    }
}

}  // namespace
}  // namespace InteractionActionsTests
