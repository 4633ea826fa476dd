/*
 * Checks the camera zoom actions against a RecordingStage that writes down each staging call as
 * text, so that both the calls and their order can be compared. SetUp gives the stage a player, an
 * interactor, an interactable and a virtual camera; Make builds an action on that stage, and
 * Execute returns a task that the tests carry forward with Frames. The zoom in and out are run to
 * their end at once, while the sense zoom is stopped at its popup to be tapped or cancelled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/InteractionSystem/InteractionDoubles.h"
#include "Engine/GameObject.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/InteractionActions/CameraZoomActions.h"
#include "Gameplay/InteractionActions/StagingDoubles.h"
#include "Tasks/Cancellation.h"

namespace InteractionActionsTests {
namespace {

using namespace Gameplay::InteractionActions;
using Steps = std::vector<std::string>;

// Holds the stage shared by the actions of a test. Each test gets a new fixture, but cases looped
// inside one test share the stage and have to reset its steps and switches themselves.
class CameraZoomActionsTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* playerObject = Engine::GameObject::Create("Player");
        stage->player = playerObject->GetTransform();
        playerActor = playerObject->AddComponent<CoreTests::ActorDoubles::FakeActor>("player");
        interactor = playerObject->AddComponent<CoreTests::InteractionDoubles::FakeInteractor>();
        interactor->actor = playerActor;
        point = Engine::GameObject::Create("Elder")
                    ->AddComponent<CoreTests::InteractionDoubles::FakeInteractable>();
        camera = Engine::GameObject::Create("ZoomCamera")->AddComponent<Engine::VirtualCamera>();
    }

    // Builds any of the zoom actions on the fixture's stage and gives it the camera that its steps
    // name as ZoomCamera.
    template <class T>
    std::shared_ptr<T> Make() {
        auto action = std::make_shared<T>(stage);
        action->m_virtualCamera = camera;
        return action;
    }

    // Runs the action for a few frames; true when it completed.
    bool RunsToEnd(CameraZoomActionBase& action, Tasks::CancellationToken token = {}) {
        auto run = action.Execute({interactor, point}, token);
        Frames(5);
        return run.IsCompleted();
    }

    std::shared_ptr<RecordingStage> stage = std::make_shared<RecordingStage>();
    CoreTests::ActorDoubles::FakeActor* playerActor = nullptr;
    CoreTests::InteractionDoubles::FakeInteractor* interactor = nullptr;
    CoreTests::InteractionDoubles::FakeInteractable* point = nullptr;
    Engine::VirtualCamera* camera = nullptr;
};

// The zoom in and out complete whichever way they end; what they did before stopping stays done.
TEST_F(CameraZoomActionsTest, ZoomsCompleteOnEveryWayOut) {
    struct Case {
        const char* name;
        bool zoomIn;
        bool player;
        bool fadeFails;
        Steps steps;
        bool errorLogged;
    };
    // Zooming in switches the camera before the fade, zooming out after it. A failing fade
    // therefore leaves the camera step done on the way in and nothing done on the way out. Without
    // a player neither takes a step, and no error is logged.
    const std::vector<Case> cases = {
        {"zoom in", true, true, false, {"dialog camera on ZoomCamera", "dissolve"}, false},
        {"zoom out", false, true, false, {"undissolve", "dialog camera off"}, false},
        {"zoom in without a player", true, false, false, {}, false},
        {"zoom out without a player", false, false, false, {}, false},
        {"zoom in with a failing fade", true, true, true, {"dialog camera on ZoomCamera"}, true},
        {"zoom out with a failing fade", false, true, true, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage->steps.clear();
        // An error logged by an earlier case would otherwise be found again by the check at the
        // end of this one.
        log->Clear();
        stage->fadeFails = c.fadeFails;
        // Remembered so that a case without a player does not take him away from the cases after
        // it.
        auto* player = stage->player;
        if (!c.player) stage->player = nullptr;
        std::shared_ptr<CameraZoomActionBase> action;
        if (c.zoomIn)
            action = Make<ShowCameraZoomAction>();
        else
            action = Make<HideCameraZoomAction>();
        EXPECT_TRUE(RunsToEnd(*action));
        EXPECT_EQ(stage->steps, c.steps);
        // Compared with the flag in both directions: the error must appear when the fade fails and
        // must be absent otherwise.
        EXPECT_EQ(log->Contains(Engine::LogType::Error, "CameraZoomAction stopped: no fade"), c.errorLogged);
        stage->player = player;
    }
}

TEST_F(CameraZoomActionsTest, TheSenseZoomHoldsTheCutUntilTheSenseButtonIsTappedThenUndoesIt) {
    auto action = Make<ShowRivuruvSenseCameraZoomAction>();
    auto run = action->Execute({interactor, point}, {});
    // More frames than the steps need, so the action is held by the popup and not merely short of
    // time.
    Frames(10);
    EXPECT_FALSE(run.IsCompleted()) << "it waits for the tap";
    ASSERT_TRUE(stage->tutorialPopup);
    EXPECT_EQ(stage->tutorialPopup->SkipClickArea, std::optional<Engine::Rect>(Engine::Rect(10, 20, 30, 40)));
    EXPECT_EQ(stage->tutorialPopup->SortOrder(), 8) << "over the lobby navigation panel";
    EXPECT_FALSE(stage->tutorialPopup->IsBlock);
    EXPECT_EQ(stage->steps,
              (Steps{"player Interaction", "dialog camera on ZoomCamera", "dissolve", "tutorial popup"}));

    // Stands in for the player's tap, the one thing the action is waiting for.
    stage->tutorialPopup->ProcessClick();
    Frames(3);
    EXPECT_TRUE(run.IsCompleted());
    // The steps keep adding up, so the first four are those from before the tap. The undoing runs
    // in reverse: popup, fade, camera and, last, the player's state back to Main.
    EXPECT_EQ(stage->steps,
              (Steps{"player Interaction", "dialog camera on ZoomCamera", "dissolve", "tutorial popup",
                     "tutorial popup hidden", "undissolve", "dialog camera off", "player Main"}));
}

TEST_F(CameraZoomActionsTest, ACancelledSenseZoomCompletesAndLeavesTheCutAndTheStateAsTheyAre) {
    auto action = Make<ShowRivuruvSenseCameraZoomAction>();
    Tasks::CancellationTokenSource cancel;
    auto run = action->Execute({interactor, point}, cancel.Token());
    // Enough frames for the popup to be up, as the steps below show, so the cancel arrives during
    // the wait for the tap.
    Frames(3);
    cancel.Cancel();
    Frames(3);
    EXPECT_TRUE(run.IsCompleted());
    // The same four steps as before the cancel: nothing is undone, and the popup is not hidden
    // either.
    EXPECT_EQ(stage->steps,
              (Steps{"player Interaction", "dialog camera on ZoomCamera", "dissolve", "tutorial popup"}));
}

TEST_F(CameraZoomActionsTest, TheEditorCheckTakesTheCameraFromTheObjectsChildren) {
    auto* object = Engine::GameObject::Create("Point");
    auto* child = Engine::GameObject::Create("Cam", object->GetTransform());
    // The camera sits on an inactive child, so the search has to include inactive objects.
    child->SetActive(false);
    auto* own = child->AddComponent<Engine::VirtualCamera>();
    // Made without Make, which would already have set the camera that Validate is to find.
    auto action = std::make_shared<ShowCameraZoomAction>(stage);
    action->Validate(object);
    EXPECT_EQ(action->m_virtualCamera.Get(), own);
}

}  // namespace
}  // namespace InteractionActionsTests
