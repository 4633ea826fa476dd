// The whole client plays the arena's arcade machine against the loopback double: the guest joins the arena,
// uses the machine, starts the flying mini-game from its start screen, a scripted player flies the bat
// through pillar pairs and then lets it fall; the score reaches the double, whose reward is granted, and
// leaving the game gives the HUD and the gameplay camera back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Engine/GameObject.h"
#include "Gameplay/ArcadeGames/ArcadeGamesService.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGame.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGameController.h"
#include "Gameplay/ArcadeGames/FlappyBat/UI/FlappyBatPopups.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/RoomObjects.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/StoryRunFixture.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Support/FlappyBatPilot.h"
#include "UI/uGUIManager/UIManager.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using State = Gameplay::Online::OnlineRoomsManager::State;
namespace FUI = Gameplay::ArcadeGames::FlappyBat::UI;

class ArcadeRunTest : public StoryRunFixture {
protected:
    // A new guest in the arena, from the first story location.
    void JoinTheArena(const char* device) {
        StartStoryRun(device);
        PlayIn("location1");
        auto rooms = GameplayServices::OnlineRoomsManager();
        auto joined = rooms->JoinArena();
        ASSERT_TRUE(FramesUntil([&] { return rooms->CurrentState.Value() == State::InRoom; }, 600))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        ASSERT_TRUE(FramesUntil([&] { return joined.IsCompleted(); }, 100));
    }
    static Core::Gameplay::InteractionSystem::Interactable* ArcadeMachine() {
        for (auto* found :
             Engine::Object::FindObjectsOfType<Core::Gameplay::InteractionSystem::Interactable>(false))
            if (found->GetGameObject()->Name() == Gameplay::Online::RoomObjects::ArcadeMachineName)
                return found;
        return nullptr;
    }
};

TEST_F(ArcadeRunTest, TheGuestPlaysTheArcadeMachineAndTheDoublesRewardIsGranted) {
    JoinTheArena("a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7");
    if (HasFatalFailure()) return;
    auto rooms = GameplayServices::OnlineRoomsManager();
    auto* machine = ArcadeMachine();
    ASSERT_NE(machine, nullptr);
    const auto interactors =
        Engine::Object::FindObjectsOfType<Core::Gameplay::InteractionSystem::Interactor>(false);
    ASSERT_FALSE(interactors.empty());
    auto& blood = *GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("blood");
    const auto before = blood.Count();
    interactors.front()->Interact(machine);

    auto arcade = GameplayServices::ArcadeGamesService();
    ASSERT_TRUE(FramesUntil([&] { return arcade->CurrentGame() != nullptr; }, 100))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto& game = static_cast<Gameplay::ArcadeGames::FlappyBat::FlappyBatGame&>(*arcade->CurrentGame());
    auto ui = Core::App::UIManager();
    EXPECT_EQ(ui->GetUiElement<Core::UI::UIElement>("NavigationPanel", false) &&
                  ui->GetUiElement<Core::UI::UIElement>("NavigationPanel", false)->IsVisible(),
              false);
    auto* start = ui->GetUiElement<FUI::FlappyBatStartPopupView>(FUI::FlappyBatScreenIds::Start, false);
    ASSERT_NE(start, nullptr);
    // A screen takes its buttons once its opening has finished.
    ASSERT_TRUE(FramesUntil([&] { return start->playGameButton.Get()->OnClick().ListenerCount() > 0; }, 50));
    ASSERT_TRUE(start->playGameButton.Get()->Press());
    auto* play = ui->GetUiElement<FUI::FlappyBatGamePlayPopupView>(FUI::FlappyBatScreenIds::GamePlay, false);
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->IsVisible());
    ASSERT_TRUE(FramesUntil([&] { return play->_tapButton.Get()->OnClick().ListenerCount() > 0; }, 50));
    auto* controller = game.GameController();
    EXPECT_EQ(Core::App::CameraManager()->CurrentBaseCamera(), controller->ArcadeGameCameraData());

    // The player aims at the gap of the nearest pair not yet behind the bat and stops at twelve points.
    ASSERT_TRUE(play->_tapButton.Get()->Press());
    bool over = false;
    auto subscription = controller->OnGameOver.Subscribe([&] { over = true; });
    for (int frame = 0; frame < 60 * 120 && !over; ++frame) {
        if (game.Score() < 12 && TestSupport::FlappyBatPilotWantsTap(*controller))
            play->_tapButton.Get()->Press();
        Frame(1.0 / 60.0);
    }
    ASSERT_TRUE(over);
    EXPECT_EQ(game.Score(), 12u);
    EXPECT_EQ(play->_scoreText.Get()->GetText(), "12");
    ASSERT_TRUE(FramesUntil([&] { return !server.ArcadeScores().empty(); }, 200));
    EXPECT_EQ(server.ArcadeScores(), std::vector<std::uint32_t>{12});
    // The shipped record pays floor(50 * (12 - 10) / 100) blood for twelve points.
    ASSERT_TRUE(FramesUntil([&] { return blood.Count() == before + 1; }, 200))
        << blood.Count() << " " << testing::PrintToString(log->Lines(Engine::LogType::Error));

    auto* over_screen =
        ui->GetUiElement<FUI::FlappyBatGameOverPopupView>(FUI::FlappyBatScreenIds::GameOver, false);
    ASSERT_NE(over_screen, nullptr);
    EXPECT_EQ(over_screen->score.Get()->ShownText(), "12");
    ASSERT_TRUE(
        FramesUntil([&] { return over_screen->exitButton.Get()->OnClick().ListenerCount() > 0; }, 50));
    ASSERT_TRUE(over_screen->exitButton.Get()->Press());
    ASSERT_TRUE(FramesUntil([&] { return arcade->CurrentGame() == nullptr; }, 20));
    EXPECT_EQ(Core::App::CameraManager()->CurrentBaseCamera(), Core::App::CameraManager()->GameplayCamera());
    // The action brings the player back into the arena when he is no longer in it.
    ASSERT_TRUE(FramesUntil([&] { return rooms->CurrentState.Value() == State::InRoom; }, 600));
    // The fixture's image double cannot take the portrait that joining the arena asks for; the arena's own
    // joining warnings are not the game's.
    std::vector<std::string> errors, gameWarnings;
    for (const auto& line : UnexpectedErrors())
        if (line.find("ImageManagerDouble does not capture") == std::string::npos) errors.push_back(line);
    for (const auto& line : log->Lines(Engine::LogType::Warning))
        if (line.find("Arcade") != std::string::npos || line.find("FlappyBat") != std::string::npos)
            gameWarnings.push_back(line);
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(gameWarnings, std::vector<std::string>{});
}

// The player walks up to the machine, starts the game and walks away from it: leaving the machine ends the
// game, and the HUD and the gameplay camera come back.
TEST_F(ArcadeRunTest, WalkingAwayFromTheArcadeMachineStopsTheGame) {
    JoinTheArena("a8a8a8a8a8a8a8a8a8a8a8a8a8a8a8a8");
    if (HasFatalFailure()) return;
    auto* machine = ArcadeMachine();
    ASSERT_NE(machine, nullptr);
    const auto interactors =
        Engine::Object::FindObjectsOfType<Core::Gameplay::InteractionSystem::Interactor>(false);
    ASSERT_FALSE(interactors.empty());
    auto* player = interactors.front();
    const auto atTheMachine = [&] { return player->Targets().contains(machine); };
    auto* body = player->GetTransform();
    const auto start = body->Position();
    body->SetPosition(machine->GetTransform()->Position());
    ASSERT_TRUE(FramesUntil(atTheMachine, 20));
    player->Interact(machine);
    auto arcade = GameplayServices::ArcadeGamesService();
    ASSERT_TRUE(FramesUntil([&] { return arcade->CurrentGame() != nullptr; }, 100))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    // Standing at the machine keeps the game on.
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_NE(arcade->CurrentGame(), nullptr);
    ASSERT_TRUE(atTheMachine());

    body->SetPosition(start);
    ASSERT_TRUE(FramesUntil([&] { return !atTheMachine(); }, 20));
    ASSERT_TRUE(FramesUntil([&] { return arcade->CurrentGame() == nullptr; }, 20));
    auto ui = Core::App::UIManager();
    auto* navigation = ui->GetUiElement<Core::UI::UIElement>("NavigationPanel", false);
    ASSERT_NE(navigation, nullptr);
    EXPECT_TRUE(navigation->IsVisible());
    EXPECT_EQ(Core::App::CameraManager()->CurrentBaseCamera(), Core::App::CameraManager()->GameplayCamera());
}

}  // namespace
}  // namespace IntegrationTests
