/*
 * Checks how ShowDialogAction stages a dialog around its popup: the states of both actors, the
 * HUD, the camera, and the player's fade or move. The action works through Stage, which writes
 * each step down as text, while a real DialogManager passes the popup request to a recording
 * screen double. A test starts the action with Run, lets frames pass, compares the steps up to the
 * popup, then ends the dialog with FinishDialog and compares the steps that undo the staging. The
 * order of the steps is part of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/InteractionSystem/InteractionDoubles.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/Location/Dialog/DialogDoubles.h"
#include "Gameplay/Location/Dialog/DialogManager.h"
#include "Gameplay/Location/Dialog/Interaction/ShowDialogAction.h"

namespace DialogTests {
namespace {

using Core::Gameplay::States::StateNames;
using ::UI::uGUIManager::GamePanels;

// Names the two states the staging sets; any other state becomes "other", so an unexpected one
// shows up in the recorded steps.
const char* StateText(StateNames state) {
    return state == StateNames::Main ? "Main" : state == StateNames::Interaction ? "Interaction" : "other";
}

// Records the staging steps as text, in order.
class Stage final : public IShowDialogEnvironment {
public:
    std::vector<std::string> steps;
    Engine::Transform* player = nullptr;
    std::shared_ptr<IDialogManager> dialogs;

    void SetActorState(Core::Gameplay::ActorSystem::IActor& actor, StateNames state) override {
        // The state is really applied as well as recorded, because the end of the staging depends
        // on the state the actor is in by then.
        actor.States().SetState(state);
        steps.push_back(actor.Id() + " " + StateText(state));
    }
    void SetGamePanelsVisibility(GamePanels panels, bool visible) override {
        // The panels are written as their integer value, so the expected texts hold that number
        // and change with the enum.
        steps.push_back(std::string("panels ") + std::to_string(static_cast<int>(panels)) +
                        (visible ? " on" : " off"));
    }
    Engine::Transform* PlayerTransform() override { return player; }
    void SetPlayerControllerEnable(Engine::Transform*, bool value) override {
        steps.push_back(value ? "controls on" : "controls off");
    }
    void PlacePlayer(Engine::Transform* at, Engine::Vector3 position, Engine::Quaternion rotation) override {
        at->SetPosition(position);
        at->SetRotation(rotation);
        // The position is cut to a whole number. The player starts at x = 1 and the mark stands at
        // x = 7, so the text tells the move out from the move back.
        steps.push_back("placed at " + std::to_string(static_cast<int>(position.x)));
    }
    void SetDialogCamera(Engine::GameObject* camera) override {
        steps.push_back(camera ? "camera on" : "camera off");
    }
    // The fade finishes without waiting for a frame, so no test depends on its length.
    Tasks::Task<void> FadePlayer(Engine::Transform*, bool dissolve) override {
        steps.push_back(dissolve ? "dissolve" : "undissolve");
        co_return;
    }
    void ShowBlackout() override { steps.push_back("blackout"); }
    std::string CurrentLocationId() const override { return "location1"; }
    std::shared_ptr<IDialogManager> DialogManager() const override { return dialogs; }
};

// Wires a player and an elder, each with an actor, to one action that opens the dialog "elder" of
// the group "loc1". The staging options are left at their defaults, and a test switches on what it
// needs.
class ShowDialogActionTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        world->config = ShippedDialogModule();
        manager = std::make_shared<DialogManager>(DialogManager::Dependencies{world, screens});
        manager->Initialize();
        // The action finds the dialog manager through its environment, so the stage has to be
        // given the manager before an action runs.
        stage->dialogs = manager;
        auto* playerObject = Engine::GameObject::Create("Player");
        stage->player = playerObject->GetTransform();
        stage->player->SetPosition({1.0f, 0.0f, 0.0f});
        playerActor = playerObject->AddComponent<CoreTests::ActorDoubles::FakeActor>("player");
        interactor = playerObject->AddComponent<CoreTests::InteractionDoubles::FakeInteractor>();
        interactor->actor = playerActor;
        auto* elderObject = Engine::GameObject::Create("Elder");
        elder = elderObject->AddComponent<CoreTests::ActorDoubles::FakeActor>("elder");
        point = elderObject->AddComponent<CoreTests::InteractionDoubles::FakeInteractable>();
        point->actor = elder;
        // The mark and the camera are created here but not assigned to the action; a test that
        // uses them does so itself.
        mark = Engine::GameObject::Create("Mark")->GetTransform();
        mark->SetPosition({7.0f, 0.0f, 0.0f});
        camera = Engine::GameObject::Create("DialogCamera");
        action = std::make_shared<ShowDialogAction>(stage);
        action->m_dialogGroup = "loc1";
        action->m_dialog = "elder";
    }
    void TearDown() override {
        // The requests hold the manager, which holds the screens.
        screens->shown.clear();
        manager->Dispose();
        EngineFixture::TearDown();
    }

    // Starts the interaction of the player with the elder. The default token is never cancelled,
    // and the returned task is the wait of the interaction.
    Tasks::Task<void> Run(Tasks::CancellationToken token = {}) {
        return action->Execute({interactor, point}, token);
    }
    // The popup: the dialog finishes, then the popup closes, and the next frames let the staging end.
    void FinishDialog(bool close = true) {
        // A failed check here leaves this helper and not the test that called it, but it keeps the
        // next lines from reading a request that does not exist.
        ASSERT_EQ(screens->shown.size(), 1u);
        screens->shown[0].dialogComplete->TrySetResult(true);
        if (close) screens->shown[0].callback();
        Frames(20);
    }

    std::shared_ptr<DialogWorld> world = std::make_shared<DialogWorld>();
    std::shared_ptr<PopupScreens> screens = std::make_shared<PopupScreens>();
    std::shared_ptr<DialogManager> manager;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    CoreTests::ActorDoubles::FakeActor* playerActor = nullptr;
    CoreTests::ActorDoubles::FakeActor* elder = nullptr;
    CoreTests::InteractionDoubles::FakeInteractor* interactor = nullptr;
    CoreTests::InteractionDoubles::FakeInteractable* point = nullptr;
    Engine::Transform* mark = nullptr;
    Engine::GameObject* camera = nullptr;
    std::shared_ptr<ShowDialogAction> action;
};

TEST_F(ShowDialogActionTest, EachStagingSetsUpTheDialogAndUndoesItAfterThePopupCloses) {
    // One row is a set of options with the steps expected before the popup and after it closed,
    // and the player's final x.
    struct Case {
        const char* name;
        bool hidden;
        bool placed;
        bool oneWay;
        bool useCamera;
        std::vector<std::string> before;  // up to the popup
        std::vector<std::string> after;   // once it closed
        float playerXAfter;
    };
    // A faded player stays where he is, even if a mark is set: x remains 1. Placed without
    // one-way, he goes to 7 and back to 1 behind a second blackout. With one-way he stays at 7,
    // and the controls still come back on. The states change first on the way in and last on the
    // way out.
    const std::vector<Case> cases = {
        {"only the states and the HUD",
         false,
         false,
         false,
         false,
         {"player Interaction", "elder Interaction", "panels 127 off"},
         {"panels 127 on", "player Main", "elder Main"},
         1.0f},
        {"faded, not moved, even with a mark",
         true,
         true,
         false,
         true,
         {"player Interaction", "elder Interaction", "panels 127 off", "camera on", "dissolve"},
         {"camera off", "undissolve", "panels 127 on", "player Main", "elder Main"},
         1.0f},
        {"placed at the mark and back",
         false,
         true,
         false,
         false,
         {"player Interaction", "elder Interaction", "panels 127 off", "blackout", "controls off",
          "placed at 7"},
         {"blackout", "placed at 1", "controls on", "panels 127 on", "player Main", "elder Main"},
         1.0f},
        {"one way: no blackout and no move back",
         false,
         true,
         true,
         true,
         {"player Interaction", "elder Interaction", "panels 127 off", "blackout", "camera on",
          "controls off", "placed at 7"},
         {"camera off", "controls on", "panels 127 on", "player Main", "elder Main"},
         7.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one stage, action and player, so the steps, the requests and the position
        // are reset, and each option is written again, even the false ones.
        stage->steps.clear();
        screens->shown.clear();
        stage->player->SetPosition({1.0f, 0.0f, 0.0f});
        action->m_hiddenPlayer = c.hidden;
        action->m_usePlayerPosition = c.placed;
        action->m_playerPosition = mark;
        action->m_oneWayMovement = c.oneWay;
        action->m_useCamera = c.useCamera;
        action->m_virtualCamera = camera;
        auto task = Run();
        // Gives a staging that spans several frames time to reach the popup.
        Frames(20);
        EXPECT_EQ(stage->steps, c.before);
        ASSERT_EQ(screens->shown.size(), 1u);
        EXPECT_EQ(screens->shown[0].groupId, "loc1");
        EXPECT_EQ(screens->shown[0].dialogId, "elder");
        EXPECT_EQ(screens->shown[0].backendLocationId, "location1");
        EXPECT_FALSE(task.IsCompleted()) << "the interaction waits for the dialog";
        // Empties the list so that what follows holds just the steps that undo the staging.
        stage->steps.clear();
        FinishDialog();
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(stage->steps, c.after);
        EXPECT_FLOAT_EQ(stage->player->Position().x, c.playerXAfter);
    }
}

TEST_F(ShowDialogActionTest, AsyncContinuationLetsTheInteractionGoOnAtOnce) {
    action->m_asyncContinuation = true;
    auto task = Run();
    // The task is finished while the popup is still open, in contrast to the table above, where it
    // waits for the dialog to end.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(screens->shown.size(), 1u);
}

TEST_F(ShowDialogActionTest, AnInteractableMovedOnDuringTheDialogKeepsItsNewState) {
    auto task = Run();
    Frames(2);
    // Changes the elder's state directly, as the game could during a dialog. The staging gives
    // back "Main" only to an actor that is still in the state it set, so the expected steps lack
    // "elder Main" while the player is restored as usual.
    elder->States().SetState(StateNames::Dead);
    stage->steps.clear();
    FinishDialog();
    EXPECT_EQ(stage->steps, (std::vector<std::string>{"panels 127 on", "player Main"}));
}

TEST_F(ShowDialogActionTest, ACancelledInteractionRestoresNothingAndStillEndsTheWait) {
    Tasks::CancellationTokenSource source;
    auto task = Run(source.Token());
    Frames(2);
    // Cancelled while the popup is open. The task has to finish all the same, or whoever awaits
    // the interaction would hang.
    source.Cancel();
    Frames(2);
    EXPECT_TRUE(task.IsCompleted()) << "the waiting interaction is released";
    stage->steps.clear();
    // The popup outlives the cancelled action, and closing it later must not touch the HUD or the
    // actors.
    FinishDialog();
    EXPECT_TRUE(stage->steps.empty());
}

TEST_F(ShowDialogActionTest, WithoutAPlayerTheWaitEndsAndNoDialogOpens) {
    // Without a player there is nobody to stage, so the action logs an error and completes its
    // task before asking for a popup.
    stage->player = nullptr;
    auto task = Run();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(screens->shown.empty());
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "ShowDialogAction no player for the dialog loc1.elder"));
}

}  // namespace
}  // namespace DialogTests

namespace DialogTests {
namespace {

TEST_F(ShowDialogActionTest, TheCheckTakesTheDialogCameraFromTheChildrenAndRequiresTheMarkAndCameraInUse) {
    auto* talker = Engine::GameObject::Create("Talker");
    // The camera sits on a child of the checked object, and the action has none assigned. The
    // check fills the field with the child that carries the virtual camera, which leaves the
    // missing mark as the single error.
    auto* lens = Engine::GameObject::Create("Lens", talker->GetTransform());
    lens->AddComponent<Engine::VirtualCamera>();
    action->m_useCamera = true;
    action->m_usePlayerPosition = true;
    action->Validate(talker);
    EXPECT_EQ(action->m_virtualCamera.Get(), lens);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u) << "the mark is missing";

    // Counts add up over the log, so it is emptied before the second check. The player position
    // option is still on, but fading takes precedence over placing, as in the staging table.
    log->Clear();
    action->m_hiddenPlayer = true;  // a faded player needs no mark
    action->Validate(talker);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace DialogTests
