// The PvP history in the whole client against the loopback double: in the lobby the world map's Arena
// point opens the history popup with the double's fights (won and lost, newest first) and the embedded PvP
// statistics that the double counts, refreshed while the popup is shown; its battle button takes the
// player into the arena.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Map/UI/MapLocationViews.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesPopup.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/UI/PvpHistoryPopup.h"
#include "Gameplay/Online/UI/StatisticsPopup.h"
#include "Integration/AppRunFixture.h"
#include "Integration/ArenaConfigRoot.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::Map::PinnedLocationType;
using Gameplay::Online::UI::PvpHistoryDrawer;
using Gameplay::Online::UI::PvpHistoryPopupView;
using Gameplay::Online::UI::PvpHistoryPopupViewModel;
using State = Gameplay::Online::OnlineRoomsManager::State;

class PvpHistoryRunTest : public AppRunFixture {
protected:
    std::vector<std::string> RowNames(PvpHistoryPopupView& view) {
        std::vector<std::string> names;
        for (auto* item : view._pvpHistoryEntriesDrawer->Items())
            names.push_back(dynamic_cast<PvpHistoryDrawer&>(*item)._nameText->GetText());
        return names;
    }
};

TEST_F(PvpHistoryRunTest, TheArenaPointOpensTheHistoryWithTheServersFightsAndStatistics) {
    StartAsGuest("5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a", GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    server.SetConfigRoot(ArenaForNewcomers());
    TravelFromTheFirstLocationToTheLobby();
    if (HasFatalFailure()) return;
    Gameplay::Lobby::Map::UI::MapPopupView* map = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] { return (map = Shown<Gameplay::Lobby::Map::UI::MapPopupView>("MapWindow")) != nullptr; }, 400));

    // Two fights won and one lost, the server's records oldest first.
    const std::int64_t own = Meta::AccountManager::AccountPrefsManager::RivuruvId();
    ASSERT_NE(own, 0);
    const auto now = std::chrono::system_clock::now();
    using std::chrono::hours;
    server.AddPvpHistory(own, "Me", 501, "Old loser", now - hours(48));
    server.AddPvpHistory(502, "Winner", own, "Me", now - hours(24));
    server.AddPvpHistory(own, "Me", 503, "New loser", now - hours(1));

    Gameplay::Lobby::Map::UI::PinnedMapLocationView* arena = nullptr;
    for (const auto& pinned : map->pinnedMapLocationViews)
        if (pinned.Get() && pinned->PinnedLocationType() == PinnedLocationType::Arena) arena = pinned.Get();
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return arena->button->OnClick().ListenerCount() > 0; }, 100));
    ASSERT_TRUE(arena->button->Press());
    PvpHistoryPopupView* popup = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] { return (popup = Shown<PvpHistoryPopupView>(PvpHistoryPopupViewModel::ViewId)) != nullptr; },
        400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    Frame();

    EXPECT_EQ(popup->_titleText->Term(), "popup/pvp_history_won");
    EXPECT_EQ(RowNames(*popup), (std::vector<std::string>{"New loser", "Old loser"}));
    auto* lost = dynamic_cast<Gameplay::Online::UI::PvpHistoryTypeSelectorDrawer*>(
        popup->_pvpCategoriesDrawer->Items().at(1));
    ASSERT_NE(lost, nullptr);
    ASSERT_TRUE(lost->_buttons.front()->Press());
    Frame();
    EXPECT_EQ(popup->_titleText->Term(), "popup/pvp_history_lost");
    EXPECT_EQ(RowNames(*popup), std::vector<std::string>{"Winner"});
    ASSERT_EQ(popup->Target()->looses().size(), 1u);
    const auto winner = popup->Target()->looses().front();

    // The statistics the double counts: this one player, online, three fights kept.
    auto* panel = popup->pvpStatisticsPopupView.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return panel->battlesCounter->GetText() == "3"; }, 200));
    EXPECT_EQ(panel->totalPlayersCounter->GetText(), "1");
    EXPECT_EQ(panel->totalOnlineCounter->GetText(), "1");
    EXPECT_EQ(panel->inArenaCounter->GetText(), "0");
    const int asked = server.StatisticsCalls();
    EXPECT_GE(asked, 1);
    // Ten seconds later it asks again.
    ASSERT_TRUE(FramesUntil([&] { return server.StatisticsCalls() > asked; }, 400));

    // The battle button takes the player into the arena; the history closes with the search.
    ASSERT_TRUE(popup->_openButtons->Press());
    // A first arena entry plays the PvP strategies tour: the player puts a skill in the tour's strategy
    // and closes the screen, and the entry goes on.
    using Gameplay::Lobby::Skills::UI::Strategies::StrategiesPopupView;
    using Gameplay::Lobby::Skills::UI::Strategies::StrategiesPopupViewModel;
    bool seen = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            auto* strategies = Shown<StrategiesPopupView>(StrategiesPopupViewModel::ViewId);
            if (!strategies) return seen;
            seen = true;
            auto screen = strategies->Target() ? strategies->Target()->ActiveScreen() : nullptr;
            auto strategy = screen ? screen->SelectedStrategy() : nullptr;
            if (!strategy) return false;
            if (strategy->Skills().empty()) {
                const auto shown = screen->ShownInventory();
                if (!shown.empty()) screen->AddSkillToStrategySlot(shown.front()->SkillData());
                return false;
            }
            for (const auto& button : strategies->closeButtons)
                if (auto* live = button.Get()) live->Press();
            return false;
        },
        400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto rooms = GameplayServices::OnlineRoomsManager();
    ASSERT_TRUE(FramesUntil([&] { return rooms->CurrentState.Value() == State::InRoom; }, 800))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_TRUE(rooms->IsInArena());
    EXPECT_EQ(Shown<PvpHistoryPopupView>(PvpHistoryPopupViewModel::ViewId), nullptr);
    const int afterClose = server.StatisticsCalls();
    for (int i = 0; i < 300; ++i) Frame();  // 15 s
    EXPECT_EQ(server.StatisticsCalls(), afterClose) << "the hidden history asks nothing";

    // A row reaches the session's profile opener, which asks the server for that vampire (the double
    // knows no other vampires and refuses).
    EXPECT_FALSE(log->Contains("GetOtherRivuruvProgress"));
    winner->GoToProfile();
    EXPECT_TRUE(FramesUntil([&] { return log->Contains("GetOtherRivuruvProgress"); }, 200))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_FALSE(log->Contains("no profile opener"));
}

}  // namespace
}  // namespace IntegrationTests
