// The lobby's leaderboard in the whole client against the loopback server: the gameplay services' first
// refresh fetches the double's rating of "weekly_hunt" with the guest placed seventh among six other
// vampires, the leaderboard action switches the lobby to its profile tab, and the leaderboard page (the
// screen that tab hosts) shows the double's rows with the guest's own row. In the story location the
// leader figure shows the first vampire and its board opens the same page.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Leaderboards/ILeaderboardsManager.h"
#include "Gameplay/Leaderboards/Leaderboard.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Profile/Leaderboards/LeaderboardView.h"
#include "Gameplay/Lobby/Profile/Leaderboards/RivuruvLeaderboardPopup.h"
#include "Gameplay/Lobby/Profile/ProfilePopup.h"
#include "Gameplay/LocationWorld/LeaderboardStand.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::Navigation::LobbyScreenType;
namespace LeaderboardUI = Gameplay::Lobby::Profile::Leaderboards;
namespace ProfileUI = Gameplay::Lobby::Profile;

class LeaderboardRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        std::vector<GameShared::Rating::Data::RatingEntry> others;
        for (int i = 0; i < 6; ++i) {
            GameShared::Rating::Data::RatingEntry entry;
            entry.RivuruvId = 9001 + i;
            entry.Value = 600 - 100 * i;
            entry.Name = "Rival" + std::to_string(i + 1);
            others.push_back(entry);
        }
        server.SetRatingTop("weekly_hunt", others);
        server.SetRatingPoints("weekly_hunt", 42);
        StartAsGuest("0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e", GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    }

    // The first table of the leaderboard page that the profile tab shows, once it holds rows rows.
    LeaderboardUI::LeaderboardTableView* ShownTable(std::size_t rows) {
        LeaderboardUI::LeaderboardTableView* table = nullptr;
        FramesUntil(
            [&] {
                auto* page =
                    Core::App::RequireUIManager()->GetUiElement<LeaderboardUI::RivuruvLeaderboardPopupView>(
                        LeaderboardUI::RivuruvLeaderboardPopupViewModel::ViewId, false);
                if (page == nullptr || !page->IsVisible()) return false;
                const auto items = page->_leaderboardsCollection.Get()->Items();
                table = items.empty() ? nullptr
                                      : dynamic_cast<LeaderboardUI::LeaderboardTableView*>(items.front());
                return table != nullptr && table->_entriesCollection.Get()->Items().size() == rows;
            },
            400);
        return table != nullptr && table->_entriesCollection.Get()->Items().size() == rows ? table : nullptr;
    }
};

TEST_F(LeaderboardRunTest, TheLobbysLeaderboardShowsTheDoublesRatingWithTheGuestsRow) {
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    TripToTheLobby();
    if (HasFatalFailure()) return;

    // The start-up refresh has the double's rating.
    const auto service = GameplayServices::LeaderboardsManager();
    ASSERT_NE(service, nullptr);
    const auto leaderboard = service->GetLeaderboard("weekly_hunt");
    ASSERT_TRUE(FramesUntil([&] { return leaderboard->Entries().size() == 7; }, 600))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    const std::int64_t guest = Meta::AccountManager::AccountPrefsManager::RivuruvId();
    ASSERT_NE(guest, 0);
    EXPECT_EQ(leaderboard->Entries()[6]->RivuruvId(), guest);
    EXPECT_EQ(leaderboard->PlayerPosition().Value(), 7u);
    EXPECT_EQ(leaderboard->PlayerRating().Value(), 42);
    const auto calls = server.RatingCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "GetRatingCommand weekly_hunt"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "GetOthersRivuruvsShortCommand 7"), calls.end());

    // The leaderboard action switches the lobby to its profile tab.
    service->OpenLeaderboardsPopup();
    auto* navigation = GameplayServices::Instance()->NavigationPanel();
    ASSERT_NE(navigation, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return navigation->ScreenType() == LobbyScreenType::Profile; }, 100));
    // ... and selects the profile screen's leaderboard page.
    auto* profile = Core::App::RequireUIManager()->GetUiElement<ProfileUI::ProfilePopupView>(
        ProfileUI::ProfilePopupViewModel::ViewId, false);
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->Target(), nullptr);
    EXPECT_EQ(profile->Target()->SelectedTabId(), ProfileUI::ProfileScreenType::LeaderboardTab);

    // The page the profile tab hosts.
    auto* table = ShownTable(7);
    ASSERT_NE(table, nullptr) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    const auto rows = table->_entriesCollection.Get()->Items();
    auto* first = dynamic_cast<LeaderboardUI::LeaderboardEntryView*>(rows.front());
    auto* own = dynamic_cast<LeaderboardUI::LeaderboardEntryView*>(rows.back());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(first->_name.Get()->GetText(), "Rival1");
    EXPECT_EQ(first->_rating.Get()->GetText(), "600");
    EXPECT_FALSE(first->IsPlayer());
    EXPECT_TRUE(own->IsPlayer());
    EXPECT_EQ(own->_position.Get()->GetText(), "7");
    // Place 7 is past the table's top five: the guest's own row is shown too.
    ASSERT_TRUE(table->_playerEntry.Get()->ActiveInHierarchy());
    EXPECT_EQ(table->_playerPosition.Get()->GetText(), "7");
    EXPECT_EQ(table->_playerRating.Get()->GetText(), "42");
    EXPECT_EQ(table->_playerName.Get()->GetText(), GameplayServices::PlayerInfo()->LocalizedName());
    EXPECT_EQ(table->_title.Get()->Term(), "tomb/weekly_hunt");

    // A tap on the guest's own row turns the profile screen to the character page.
    table->OnRivuruvClicked(leaderboard->Entries()[6]);
    EXPECT_TRUE(FramesUntil(
        [&] { return profile->Target()->SelectedTabId() == ProfileUI::ProfileScreenType::CharacterTab; },
        10));
}

// In the story location the leader figure shows the weekly hunt's first vampire, and using the board
// beside it opens the lobby's profile tab at the leaderboard page with the double's rows.
TEST_F(LeaderboardRunTest, TheLocationsLeaderFigureShowsTheLeaderAndItsBoardOpensTheLeaderboardPage) {
    using Gameplay::Location::World::LeaderboardStand;
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    LeaderboardUI::LeaderboardView* figure = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            const auto figures = Engine::Object::FindObjectsOfType<LeaderboardUI::LeaderboardView>(false);
            figure = figures.empty() ? nullptr : figures.front();
            return figure != nullptr && figure->ShownLook() != nullptr;
        },
        600))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(figure->GetGameObject()->Name(), LeaderboardStand::FigureName);
    EXPECT_EQ(figure->_leaderboardId, LeaderboardStand::LeaderboardId);
    EXPECT_EQ(figure->_userName.Get()->GetText(), "Rival1");
    auto* preview = figure->_characterCreator.Get();
    EXPECT_TRUE(preview->GetGameObject()->ActiveSelf());
    EXPECT_EQ(preview->Target(), std::shared_ptr<Gameplay::Player::ICustomizationInfo>(figure->ShownLook()))
        << "the preview shows the leader's look";

    // The player uses the board.
    Core::Gameplay::InteractionSystem::Interactable* board = nullptr;
    for (auto* found :
         Engine::Object::FindObjectsOfType<Core::Gameplay::InteractionSystem::Interactable>(false))
        if (found->GetGameObject()->Name() == LeaderboardStand::BoardName) board = found;
    ASSERT_NE(board, nullptr);
    const auto interactors =
        Engine::Object::FindObjectsOfType<Core::Gameplay::InteractionSystem::Interactor>(false);
    ASSERT_FALSE(interactors.empty());
    interactors.front()->Interact(board);

    auto* navigation = GameplayServices::Instance()->NavigationPanel();
    ASSERT_NE(navigation, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return navigation->ScreenType() == LobbyScreenType::Profile; }, 100))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto* table = ShownTable(7);
    ASSERT_NE(table, nullptr) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto* first =
        dynamic_cast<LeaderboardUI::LeaderboardEntryView*>(table->_entriesCollection.Get()->Items().front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_name.Get()->GetText(), "Rival1");
}

}  // namespace
}  // namespace IntegrationTests
