// The dungeon in the whole client against the loopback server's scripted dungeon: from the lobby a guest
// enters the dungeon tab, fights the first playable station's battle to its end in the station's own scene,
// reports it, takes its reward and comes back to the dungeon map with the station completed; a closed
// strategy choice goes back to the lobby and a second try plays the station; a restart during a station
// battle resumes that battle from the lobby.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Fields/LocationBattlePositionContainer.h"
#include "Core/Gameplay/Fields/Values.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Dungeons/States/DungeonFlow.h"
#include "Gameplay/Dungeons/UI/DungeonPopup.h"
#include "Gameplay/Dungeons/UI/DungeonPopups.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Navigation/NavigationButton.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SelectStrategyPopup.h"
#include "Gameplay/NewBattle/NewBattleManager.h"
#include "Gameplay/NewBattle/View/BattleVisuals.h"
#include "Gameplay/NewBattle/View/UI/DungeonsNewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Tutorial/UI/TutorialPopup.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CheckedInConfigRoot.h"
#include "Integration/CreationWalkSupport.h"
#include "Integration/StoryLocationServer.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {
namespace {

using Gameplay::Dungeons::DungeonOpenType;
using Gameplay::Dungeons::DungeonState;
using Gameplay::Dungeons::UI::DungeonStationsConnection;
using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::Navigation::LobbyScreenType;

constexpr const char* Device = "0d0e0d0e0d0e0d0e0d0e0d0e0d0e0d0e";
constexpr int BattleFrames = 6000;

// The checked-in root whose well, after the hall, is the dungeon's end, guarded by a hunter.
std::vector<std::uint8_t> RootWhoseWellEndsTheDungeon() {
    auto root = Wire::Deserialize<GameShared::Config::SharedConfigRoot>(CheckedInConfigRoot(),
                                                                        Wire::CompressedOptions);
    using Role = GameShared::Config::DungeonEntryRole;
    for (auto& scenario : root.DungeonScenarios)
        for (auto& entry : scenario.Entries) {
            if (entry.StationId.Str() == "st_well") {
                entry.Role = Role::Finish;
                entry.Enemies = {Wire::Text("hunter")};
            } else if (entry.Role == Role::Finish) {
                entry.Role = Role::Intermediate;
            }
        }
    return Wire::Serialize(root, Wire::CompressedOptions);
}

class DungeonRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        ServeStoryLocation(server);
    }

    // Into the lobby, with the dungeon's unlock location finished on the server and in the client (as the
    // location's finish adds it) and the dungeon resolved open.
    std::shared_ptr<Gameplay::Dungeons::DungeonService> IntoTheOpenDungeon() {
        TravelFromTheFirstLocationToTheLobby();
        auto dungeons = GameplayServices::DungeonService();
        if (!dungeons) return nullptr;
        const auto address = server.DeviceAccount(Device);
        EXPECT_TRUE(address && server.CompleteProgressLocation(*address, "location1"));
        auto player = GameplayServices::PlayerInfo();
        if (!player->CompleteLocations.Contains("location1")) player->CompleteLocations.Add("location1");
        EXPECT_TRUE(FramesUntil([&] { return dungeons->State() == DungeonState::Activated; }, 200))
            << testing::PrintToString(UnexpectedErrors());
        return dungeons;
    }

    // A shown screen of that id, or nullptr.
    template <class TView>
    static TView* Shown(const std::string& id) {
        auto* view = Core::App::UIManager()->GetUiElement<TView>(id, false);
        return view && view->IsVisible() ? view : nullptr;
    }
    static Gameplay::NewBattle::View::UI::Popups::SplashWinPopupView* WinSplash() {
        return Shown<Gameplay::NewBattle::View::UI::Popups::SplashWinPopupView>("DungeonSplashEndWin");
    }
    // Closes the shown win splash of a station battle; false while none is shown.
    static bool CloseWinSplash() {
        auto* splash = WinSplash();
        if (!splash || splash->closeButtons.empty() || !splash->closeButtons.front().Get()) return false;
        return splash->closeButtons.front().Get()->Press();
    }
    static DungeonStationsConnection::State Line(Gameplay::Dungeons::UI::DungeonPopupView& window,
                                                 const std::string& from, const std::string& to) {
        auto* line = window.dungeonView.Get()->Connections()->GetConnection(from, to);
        EXPECT_NE(line, nullptr) << from << " - " << to;
        return line ? line->CurrentState() : DungeonStationsConnection::State::Unavailable;
    }

    // As the player starts a station's battle: the dungeon tab, the station's point on the map, the battle
    // button of its destination popup.
    void StartTheStationFromTheMap(const std::string& stationId = "st_hall") {
        using Gameplay::Dungeons::UI::DungeonPopupView;
        auto* navigation = GameplayServices::Instance()->NavigationPanel();
        ASSERT_NE(navigation, nullptr);
        Gameplay::Lobby::Navigation::NavigationButton* tab = nullptr;
        for (auto* button :
             navigation->GetGameObject()
                 ->GetComponentsInChildren<Gameplay::Lobby::Navigation::NavigationButton>(true))
            if (button->screenType == LobbyScreenType::Dungeon) tab = button;
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return tab->button.Get()->Press(); }, 200));
        DungeonPopupView* window = nullptr;
        ASSERT_TRUE(
            FramesUntil([&] { return (window = Shown<DungeonPopupView>("DungeonWindow")) != nullptr; }, 200))
            << testing::PrintToString(UnexpectedErrors());
        PressTheStationsBattle(*window, stationId);
    }
    // The station's point on the shown map, then the battle button of its destination popup.
    void PressTheStationsBattle(Gameplay::Dungeons::UI::DungeonPopupView& window,
                                const std::string& stationId) {
        using Gameplay::Dungeons::UI::DungeonDestinationPopupView;
        auto* station = window.StationViewById(stationId);
        ASSERT_NE(station, nullptr) << stationId;
        ASSERT_TRUE(FramesUntil([&] { return station->pointButton.Get()->Press(); }, 100));
        DungeonDestinationPopupView* destination = nullptr;
        ASSERT_TRUE(FramesUntil(
            [&] {
                return (destination = Shown<DungeonDestinationPopupView>("DungeonDestinationPopupView")) !=
                       nullptr;
            },
            100));
        Frame();
        ASSERT_TRUE(destination->battleButton.Get()->Press());
    }

    int Calls(const std::string& name) const {
        const auto calls = server.DungeonCalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
};

TEST_F(DungeonRunTest, TheGuestFightsTheFirstStationTakesItsRewardAndComesBackToTheDungeonMap) {
    StartWithLocationPlayer(true);
    const auto dungeons = IntoTheOpenDungeon();
    ASSERT_NE(dungeons, nullptr);
    EXPECT_EQ(dungeons->CurrentScenario()->StaticId, "dg_castle");
    EXPECT_TRUE(dungeons->Timer()->IsRunning());
    dungeons->ShowDungeon(DungeonOpenType::GameMenuButton);
    auto* navigation = GameplayServices::Instance()->NavigationPanel();
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->ScreenType(), LobbyScreenType::Dungeon);
    // The map places the player on the start station; the hall next to it is the one to play.
    dungeons->RefreshCurrentStation();
    EXPECT_EQ(dungeons->CurrentStationConfig()->StaticId, "st_gate");
    ASSERT_TRUE(dungeons->IsStationAvailable("st_hall"));
    EXPECT_FALSE(dungeons->IsStationAvailable("st_well"));

    const auto gold = GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("gold")->Count();
    dungeons->StartStationBattle("st_hall", false);
    EXPECT_TRUE(dungeons->InBattle());
    ASSERT_TRUE(FramesUntil(
        [&] { return GameplayServices::NewBattleManager()->CurrentBattleInstance() != nullptr; }, 600))
        << testing::PrintToString(UnexpectedErrors());
    EXPECT_FALSE(dungeons->Flow()->IsNotInDungeon());
    // The win splash leaves the dungeon when it closes.
    ASSERT_TRUE(FramesUntil([] { return WinSplash() != nullptr; }, BattleFrames))
        << testing::PrintToString(UnexpectedErrors());
    // Its buttons work from the frame after it shows.
    Frame();
    ASSERT_TRUE(CloseWinSplash());
    ASSERT_TRUE(FramesUntil([&] { return dungeons->Flow()->IsNotInDungeon() && !dungeons->InBattle(); }, 400))
        << testing::PrintToString(UnexpectedErrors());
    ASSERT_TRUE(FramesUntil(
        [&] { return Calls("ResolveDungeonCommand") >= 2 && dungeons->IsStationCompleted("st_hall"); }, 200))
        << testing::PrintToString(server.DungeonCalls()) << testing::PrintToString(server.DungeonResults())
        << testing::PrintToString(UnexpectedErrors());

    // The hunter fell: one dead plus the win.
    EXPECT_EQ(server.DungeonResults(), std::vector<std::string>{"st_hall win 2"});
    EXPECT_EQ(Calls("TakeDungeonStationRewardCommand"), 1);
    EXPECT_TRUE(dungeons->IsStationAvailable("st_well"));
    EXPECT_EQ(navigation->ScreenType(), LobbyScreenType::Dungeon);
    EXPECT_TRUE(FramesUntil(
        [&] {
            return GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("gold")->Count() >= gold + 40;
        },
        200));
    EXPECT_TRUE(std::any_of(events->begin(), events->end(),
                            [](const std::string& e) { return e.rfind("fire station_pass", 0) == 0; }));
    const auto calls = server.DungeonCalls();
    const std::vector<std::string> tail(calls.end() - 3, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"SetDungeonStationResultCommand",
                                              "TakeDungeonStationRewardCommand", "ResolveDungeonCommand"}));
    // The refreshed progress may ask for the guest's avatar picture, which the test double cannot capture.
    auto errors = UnexpectedErrors();
    std::erase(errors,
               "PlayerLocalProgressHandler TryUpdateNftCard failed: ImageManagerDouble does not capture");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(DungeonRunTest, TheDungeonTabWalksTheMarkerToAStationFightsItAndColoursTheReachedStationsLines) {
    using Gameplay::Dungeons::UI::DungeonPopupView;
    using State = DungeonStationsConnection::State;
    StartWithLocationPlayer(true);
    const auto dungeons = IntoTheOpenDungeon();
    ASSERT_NE(dungeons, nullptr);
    auto* navigation = GameplayServices::Instance()->NavigationPanel();
    ASSERT_NE(navigation, nullptr);
    Gameplay::Lobby::Navigation::NavigationButton* tab = nullptr;
    for (auto* button :
         navigation->GetGameObject()->GetComponentsInChildren<Gameplay::Lobby::Navigation::NavigationButton>(
             true))
        if (button->screenType == LobbyScreenType::Dungeon) tab = button;
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->button.Get()->Press());
    DungeonPopupView* window = nullptr;
    ASSERT_TRUE(
        FramesUntil([&] { return (window = Shown<DungeonPopupView>("DungeonWindow")) != nullptr; }, 200))
        << testing::PrintToString(UnexpectedErrors());
    // The map: the start reached, its line to the hall open, the rest closed.
    EXPECT_EQ(Line(*window, "st_gate", "st_hall"), State::Available);
    EXPECT_EQ(Line(*window, "st_hall", "st_well"), State::Unavailable);
    auto* gate = window->StationViewById("st_gate");
    auto* hall = window->StationViewById("st_hall");
    ASSERT_TRUE(gate && hall);
    const auto gatePosition = gate->GetTransform()->Position();
    EXPECT_EQ(window->playerMark.Get()->Position(), gatePosition);

    PressTheStationsBattle(*window, "st_hall");
    if (HasFatalFailure()) return;
    // The marker walks to the hall behind the input blocker, colouring the line in; then the battle starts.
    ASSERT_TRUE(FramesUntil(
        [&] { return Shown<Gameplay::Tutorial::UI::TutorialPopupView>("TutorialPopupView"); }, 50));
    EXPECT_FALSE(dungeons->InBattle());
    bool moved = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (auto* live = Shown<DungeonPopupView>("DungeonWindow"))
                moved = moved || !(live->playerMark.Get()->Position() == gatePosition);
            return dungeons->InBattle();
        },
        400))
        << testing::PrintToString(UnexpectedErrors());
    EXPECT_TRUE(moved);
    EXPECT_EQ(dungeons->CurrentStationConfig()->StaticId, "st_hall");
    EXPECT_EQ(Shown<Gameplay::Tutorial::UI::TutorialPopupView>("TutorialPopupView"), nullptr);

    // The battle's HUD lists the hall's enemies, the first one fighting.
    Gameplay::NewBattle::View::UI::DungeonsNewBattleUI* hud = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            hud = Shown<Gameplay::NewBattle::View::UI::DungeonsNewBattleUI>("DungeonsNewBattleUI");
            return hud && hud->dungeonBattleEnemiesDrawer.Get() &&
                   !hud->dungeonBattleEnemiesDrawer.Get()->Items().empty();
        },
        600))
        << testing::PrintToString(UnexpectedErrors());
    const auto strip = hud->dungeonBattleEnemiesDrawer.Get()->Items();
    auto* first = dynamic_cast<Gameplay::Dungeons::UI::DungeonBattleEnemyItemView*>(strip.front());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Target()->IsCurrent);
    EXPECT_EQ(Shown<Gameplay::NewBattle::View::UI::NewBattleUI>("NewBattleUI"), nullptr);
    // The fight stands at the station's battle position of the location it is fought in.
    const auto* positions = Core::Gameplay::Fields::LocationBattlePositionContainer::Instance();
    ASSERT_NE(positions, nullptr);
    const auto staging =
        positions->GetPositionContainerByName(dungeons->CurrentStationConfig()->BattlePositionKey);
    ASSERT_TRUE(staging && staging->battleTransform.Get());
    EXPECT_EQ(staging->battleTransform.Get()->GetGameObject()->Name(), "BattlePosition_0");
    auto* visuals = Engine::Object::FindObjectOfType<Gameplay::NewBattle::View::BattleVisuals>();
    ASSERT_NE(visuals, nullptr);
    EXPECT_EQ(visuals->GetTransform()->Position(), staging->battleTransform.Get()->Position());

    // The win splash shows while the result is reported and the reward taken beside it.
    ASSERT_TRUE(FramesUntil([] { return WinSplash() != nullptr; }, BattleFrames))
        << testing::PrintToString(UnexpectedErrors());
    // The client has the answer when the service marks the reached station for the map's colouring.
    ASSERT_TRUE(FramesUntil(
        [&] { return Calls("TakeDungeonStationRewardCommand") == 1 && dungeons->HaveToAnimateTransition(); },
        400))
        << testing::PrintToString(server.DungeonCalls());
    EXPECT_NE(Shown<Gameplay::NewBattle::View::UI::Popups::SplashWinPopupView>("DungeonSplashEndWin"),
              nullptr);
    ASSERT_TRUE(CloseWinSplash());

    // Back on the map: the marker stays on the hall, the lines around it colour in.
    ASSERT_TRUE(FramesUntil(
        [&] {
            window = Shown<DungeonPopupView>("DungeonWindow");
            return window && Line(*window, "st_hall", "st_well") == State::Available;
        },
        400))
        << testing::PrintToString(UnexpectedErrors());
    EXPECT_EQ(navigation->ScreenType(), LobbyScreenType::Dungeon);
    EXPECT_FALSE(dungeons->HaveToAnimateTransition());
    EXPECT_EQ(Line(*window, "st_gate", "st_hall"), State::Complete);
    EXPECT_EQ(window->playerMark.Get()->Position(),
              window->StationViewById("st_hall")->GetTransform()->Position());
    EXPECT_TRUE(FramesUntil(
        [] { return !Shown<Gameplay::Tutorial::UI::TutorialPopupView>("TutorialPopupView"); }, 100));
    // Nothing failed but the guest's avatar picture, which the test double cannot capture, and what the
    // saves report when they load again in the same process.
    auto errors = UnexpectedErrors();
    for (const char* known :
         {"PlayerLocalProgressHandler TryUpdateNftCard failed: ImageManagerDouble does not capture",
          "[AccountPrefsManager Initialize] but not Deinitialized",
          "[SavingManager Initialize] but not Deinitialized"})
        std::erase(errors, known);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(DungeonRunTest, AClosedStrategyChoiceGoesBackToTheLobbyAndASecondTryPlaysTheStation) {
    using Choice = Gameplay::Lobby::Skills::UI::Strategies::SelectStrategyPopupView;
    const char* choiceId = Gameplay::Lobby::Skills::UI::Strategies::SelectStrategyPopupViewModel::ViewId;
    auto* firstPlayer = StartWithLocationPlayer(true);
    WalkCreationStages();
    ASSERT_NE(IntoTheOpenDungeon(), nullptr);
    // The test's own player of the next start is the only one.
    Engine::Object::Destroy(firstPlayer->GetGameObject());
    // A second PvE strategy in the kept progress, which the client reads when it starts again: with one
    // that attacks the choice would take it by itself.
    const auto address = server.DeviceAccount(Device);
    ASSERT_TRUE(address);
    ASSERT_TRUE(server.EditProgress(*address, [](GameShared::User::Data::PlayerProgressDto& progress) {
        auto& strategies = progress.Skills.Strategies;
        for (const auto& strategy : strategies)
            if (strategy.DeckType == GameShared::Config::DeckType::Pve) {
                auto second = strategy;
                second.Name = "Strategy 2";
                strategies.push_back(second);
                return;
            }
    }));
    auto* player = StartWithLocationPlayer(true);
    WalkCreationStages();
    const auto running = [] {
        const auto session = GameplayServices::Instance();
        return session ? session->Services().TryGetService<Gameplay::Dungeons::DungeonService>() : nullptr;
    };
    ASSERT_TRUE(FramesUntil(
        [&] {
            auto* navigation =
                GameplayServices::Instance() ? GameplayServices::Instance()->NavigationPanel() : nullptr;
            return running() && running()->State() == DungeonState::Activated && navigation &&
                   navigation->GetGameObject()->ActiveInHierarchy();
        },
        3000))
        << testing::PrintToString(UnexpectedErrors());
    const auto dungeons = running();
    player->pressStrategyChoice = false;
    StartTheStationFromTheMap();
    if (HasFatalFailure()) return;
    Choice* choice = nullptr;
    const auto tail = [&] {
        std::string out;
        for (const auto& line : log->Lines())
            if (line.find("DungeonTimer") == std::string::npos && line.find("[BATTLE]") == std::string::npos)
                out += line + "\n";
        return out.substr(out.size() > 6000 ? out.size() - 6000 : 0);
    };
    ASSERT_TRUE(FramesUntil([&] { return (choice = Shown<Choice>(choiceId)) != nullptr; }, 600)) << tail();
    ASSERT_TRUE(FramesUntil([&] { return choice->closeButtons[0]->OnClick().ListenerCount() > 0; }, 20))
        << tail();
    EXPECT_TRUE(dungeons->InBattle());
    ASSERT_TRUE(choice->closeButtons[0]->Press());

    // Back in the lobby, not in the emptied station scene; nothing was fought or reported.
    ASSERT_TRUE(FramesUntil(
        [&] { return log->Contains("DungeonService the station battle start was abandoned"); }, 100))
        << testing::PrintToString(UnexpectedErrors());
    ASSERT_TRUE(FramesUntil(
        [&] {
            auto* navigation = GameplayServices::Instance()->NavigationPanel();
            return dungeons->Flow()->IsNotInDungeon() && !dungeons->InBattle() && navigation &&
                   navigation->GetGameObject()->ActiveInHierarchy();
        },
        600))
        << testing::PrintToString(UnexpectedErrors());
    EXPECT_EQ(Shown<Choice>(choiceId), nullptr);
    EXPECT_EQ(GameplayServices::NewBattleManager()->CurrentBattleInstance(), nullptr);
    EXPECT_EQ(GameplayServices::PlayerInfo()->BattleStateData(), nullptr);
    EXPECT_EQ(Calls("SetDungeonStationResultCommand"), 0);
    EXPECT_FALSE(dungeons->IsStationCompleted("st_hall"));
    EXPECT_TRUE(dungeons->IsStationAvailable("st_hall"));

    // The second try from the map plays the station to its win.
    player->pressStrategyChoice = true;
    StartTheStationFromTheMap();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([] { return WinSplash() != nullptr; }, BattleFrames))
        << testing::PrintToString(UnexpectedErrors());
    Frame();
    ASSERT_TRUE(CloseWinSplash());
    ASSERT_TRUE(FramesUntil([&] { return dungeons->IsStationCompleted("st_hall"); }, 400))
        << testing::PrintToString(server.DungeonCalls()) << testing::PrintToString(UnexpectedErrors());
    EXPECT_EQ(server.DungeonResults(), std::vector<std::string>{"st_hall win 2"});
    EXPECT_EQ(Calls("TakeDungeonStationRewardCommand"), 1);
    // Nothing failed but the guest's avatar picture, which the test double cannot capture, and what the
    // saves report when they load again in the same process.
    auto errors = UnexpectedErrors();
    for (const char* known :
         {"PlayerLocalProgressHandler TryUpdateNftCard failed: ImageManagerDouble does not capture",
          "Unobserved task exception: std.logic_error: ImageManagerDouble does not capture",
          "[AccountPrefsManager Initialize] but not Deinitialized",
          "[SavingManager Initialize] but not Deinitialized"})
        std::erase(errors, known);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The end station's win shows the dungeon-completed popup, which plays its steps (the hall's hunter in a
// column, the blood reward counted, the columns' flight, then the buttons); its Continue ends the dungeon.
TEST_F(DungeonRunTest, TheEndStationsPopupPlaysItsStepsAndItsContinueEndsTheDungeon) {
    using Gameplay::Dungeons::UI::DungeonCompletedPopupView;
    using Gameplay::Dungeons::UI::DungeonCompletedPopupViewModel;
    server.SetConfigRoot(RootWhoseWellEndsTheDungeon());
    StartWithLocationPlayer(true);
    const auto dungeons = IntoTheOpenDungeon();
    ASSERT_NE(dungeons, nullptr);
    StartTheStationFromTheMap("st_hall");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([] { return WinSplash() != nullptr; }, BattleFrames))
        << testing::PrintToString(UnexpectedErrors());
    Frame();
    ASSERT_TRUE(CloseWinSplash());
    ASSERT_TRUE(FramesUntil(
        [&] { return dungeons->IsStationCompleted("st_hall") && dungeons->Flow()->IsNotInDungeon(); }, 600))
        << testing::PrintToString(UnexpectedErrors());

    StartTheStationFromTheMap("st_well");
    if (HasFatalFailure()) return;
    DungeonCompletedPopupView* popup = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            return (popup = Shown<DungeonCompletedPopupView>(DungeonCompletedPopupViewModel::ViewId)) !=
                   nullptr;
        },
        BattleFrames))
        << testing::PrintToString(UnexpectedErrors());
    EXPECT_EQ(WinSplash(), nullptr) << "the end station shows no win splash";
    ASSERT_EQ(popup->LeftColumn().size(), 1u);
    EXPECT_EQ(popup->LeftColumn()[0].visualId, "enemy_hunter");
    EXPECT_EQ(popup->LeftColumn()[0].count, 1);
    EXPECT_TRUE(popup->RightColumn().empty());
    auto* buttons = popup->buttonsGroup.Get();
    ASSERT_NE(buttons, nullptr);
    EXPECT_FALSE(buttons->IsVisible()) << "the buttons come last";
    auto* count =
        popup->GetGameObject()
            ->GetComponentInChildren<Gameplay::NewBattle::View::UI::Popups::SplashWinAnimations>(true);
    ASSERT_NE(count, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return buttons->IsVisible(); }, 400))
        << "the steps never reached the buttons";
    EXPECT_EQ(count->RewardCount(), 5) << "the well's blood was counted up";

    ASSERT_TRUE(popup->closeButtons[0]->Press());
    ASSERT_TRUE(FramesUntil(
        [&] {
            return !Shown<DungeonCompletedPopupView>(DungeonCompletedPopupViewModel::ViewId) &&
                   dungeons->Flow()->IsNotInDungeon() && !dungeons->InBattle();
        },
        600))
        << testing::PrintToString(UnexpectedErrors());
    EXPECT_EQ(server.DungeonResults(), (std::vector<std::string>{"st_hall win 2", "st_well win 2"}));
    auto errors = UnexpectedErrors();
    std::erase(errors,
               "PlayerLocalProgressHandler TryUpdateNftCard failed: ImageManagerDouble does not capture");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(DungeonRunTest, ARestartDuringAStationBattleResumesItFromTheLobby) {
    StartWithLocationPlayer(true);
    WalkCreationStages();
    auto dungeons = IntoTheOpenDungeon();
    ASSERT_NE(dungeons, nullptr);
    dungeons->RefreshCurrentStation();
    dungeons->StartStationBattle("st_hall", false);
    // Until the battle saved its first shown turn.
    ASSERT_TRUE(FramesUntil(
        [&] {
            const auto& saved = GameplayServices::PlayerInfo()->BattleStateData();
            return saved && saved->DungeonBattleStateData;
        },
        BattleFrames))
        << testing::PrintToString(UnexpectedErrors());
    dungeons.reset();
    log->Clear();

    StartWithLocationPlayer(true);
    WalkCreationStages();
    // No session runs while the client starts again.
    const auto running = [] {
        const auto session = GameplayServices::Instance();
        return session ? session->Services().TryGetService<Gameplay::Dungeons::DungeonService>() : nullptr;
    };
    ASSERT_TRUE(FramesUntil([&] { return running() && running()->InBattle(); }, 3000))
        << testing::PrintToString(UnexpectedErrors());
    auto resumed = running();
    EXPECT_EQ(resumed->CurrentStationConfig()->StaticId, "st_hall");
    EXPECT_FALSE(log->Contains("LocationTransitionedAsync  => location1"))
        << "the resume starts from the lobby";
    ASSERT_TRUE(FramesUntil(
        [&] { return GameplayServices::NewBattleManager()->CurrentBattleInstance() != nullptr; }, 600))
        << testing::PrintToString(UnexpectedErrors());
}

}  // namespace
}  // namespace IntegrationTests
