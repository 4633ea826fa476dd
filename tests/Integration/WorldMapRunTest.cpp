// The lobby and its world map in the whole client against the loopback server: back in the lobby the
// navigation bar opens the map tab, the map shows act one with location1 open, a tap on its point opens the
// destination popup, whose visit button travels into location1, and the way back to the lobby brings the
// map back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Core/App.h"
#include "Engine/UI/Button.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Map/MapLocations/MapLocations.h"
#include "Gameplay/Lobby/Map/StoryAct.h"
#include "Gameplay/Lobby/Map/UI/MapDestinationPopup.h"
#include "Gameplay/Lobby/Map/UI/MapLocationViews.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"
#include "Gameplay/Lobby/Navigation/LobbyWidgets.h"
#include "Gameplay/Lobby/Navigation/NavigationButton.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "UI/uGUIManager/UIManager.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::Map::UI::MapDestinationPopupView;
using Gameplay::Lobby::Map::UI::MapPopupView;
using Gameplay::Lobby::Navigation::LobbyScreenType;

class WorldMapRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        StartAsGuest("0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d", GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    }

    // The lobby's bar is up with the map tab, and the map is drawn.
    MapPopupView* TheLobbyShowsTheMap() {
        MapPopupView* map = nullptr;
        EXPECT_TRUE(FramesUntil([&] { return (map = Shown<MapPopupView>("MapWindow")) != nullptr; }, 400))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        auto* navigation = GameplayServices::Instance()->NavigationPanel();
        EXPECT_NE(navigation, nullptr);
        if (navigation) {
            EXPECT_TRUE(navigation->IsVisible());
            EXPECT_EQ(navigation->ScreenType(), LobbyScreenType::Map);
        }
        return map;
    }
};

TEST_F(WorldMapRunTest, TheLobbyOpensTheMapWhoseDestinationTravelsIntoLocation1AndBack) {
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    for (int i = 0; i < 10; ++i) Frame();
    TripToTheLobby();
    if (HasFatalFailure()) return;

    auto* map = TheLobbyShowsTheMap();
    ASSERT_NE(map, nullptr);
    const auto service = GameplayServices::MapService();
    const auto act = service->GetCurrentStoryAct();
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->Id(), "act_1");
    const auto& slot = act->Locations()[0];
    ASSERT_NE(slot->LocationDestination(), nullptr);
    EXPECT_EQ(slot->LocationDestination()->LocationSceneKey(), "location1");
    EXPECT_EQ(slot->DestinationState(), Gameplay::Lobby::Map::DestinationState::AVAILABLE);

    // The player taps location1's point: its destination popup opens.
    auto* point = map->storyMapLocationViews[0].Get();
    ASSERT_NE(point, nullptr);
    ASSERT_NE(point->button.Get(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return point->button->OnClick().ListenerCount() > 0; }, 100));
    ASSERT_TRUE(point->button->Press());
    MapDestinationPopupView* popup = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            return (popup = Shown<MapDestinationPopupView>(
                        Gameplay::Lobby::Map::UI::MapDestinationPopupViewModel::ViewId)) != nullptr;
        },
        400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ASSERT_NE(popup->visitButton.Get(), nullptr);
    ASSERT_TRUE(FramesUntil(
        [&] {
            return popup->visitButton->GetGameObject()->ActiveInHierarchy() &&
                   popup->visitButton->OnClick().ListenerCount() > 0;
        },
        100));
    ASSERT_TRUE(popup->visitButton->Press());

    // The visit travels from the lobby into location1 (the lobby's trip names the location left last).
    ASSERT_TRUE(
        FramesUntil([&] { return log->Contains("LocationTransitionedAsync location1 => location1"); }, 1200))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto manager = GameplayServices::LocationManager();
    ASSERT_TRUE(FramesUntil([&] { return manager->UiFlow() && manager->UiFlow()->IsInMainLoop(); }, 400));
    EXPECT_EQ(manager->CurrentLocationId(), "location1");
    EXPECT_EQ(Shown<MapPopupView>("MapWindow"), nullptr) << "the location closed the map tab";

    // And back in the lobby the map is there again.
    TripToTheLobby();
    if (HasFatalFailure()) return;
    EXPECT_NE(TheLobbyShowsTheMap(), nullptr);
    const auto lines = log->Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "LocationTransitionedAsync location1 => "), 2)
        << "two trips to the lobby";
    EXPECT_EQ(manager->CurrentLocationId(), "");
}

// The lobby's shipped widgets: in location1 the bar's map tab opens the map over it and the map's
// back-to-location button closes it again; in the lobby that button stays hidden, the bar's back button
// keeps the map, the items panel shows the player's level and switches, and the map's
// open-current-destination button opens location1's destination popup.
TEST_F(WorldMapRunTest, TheLobbysWidgetsOpenTheNextDestinationGoBackAndShowTheItems) {
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    for (int i = 0; i < 10; ++i) Frame();
    auto* navigation = GameplayServices::Instance()->NavigationPanel();
    ASSERT_NE(navigation, nullptr);
    using Gameplay::Lobby::Navigation::NavigationButton;
    NavigationButton* mapTab = nullptr;
    for (auto* tab : navigation->GetGameObject()->GetComponentsInChildren<NavigationButton>(true))
        if (tab->screenType == LobbyScreenType::Map) mapTab = tab;
    ASSERT_NE(mapTab, nullptr);
    auto* alarm = mapTab->GetComponentInChildren<Gameplay::Lobby::Map::UI::MapAlarmMark>(true);
    ASSERT_NE(alarm, nullptr);
    EXPECT_FALSE(alarm->openMapNeeded->ActiveSelf()) << "the player stands in location1";

    // In location1 the bar's map tab opens the map over the location, and the map's way back closes it.
    if (navigation->IsVisible() && mapTab->button->GetGameObject()->ActiveInHierarchy()) {
        ASSERT_TRUE(mapTab->button->Press());
        MapPopupView* over = nullptr;
        ASSERT_TRUE(FramesUntil([&] { return (over = Shown<MapPopupView>("MapWindow")) != nullptr; }, 400));
        auto* back = over->GetComponentInChildren<Gameplay::Lobby::Navigation::BackToLocationButton>(true);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->container->ActiveSelf()) << "location1 is open behind the map";
        ASSERT_TRUE(back->button->Press());
        EXPECT_TRUE(FramesUntil([&] { return navigation->ScreenType() == LobbyScreenType::None; }, 50));
    } else {
        ADD_FAILURE() << "the bar's map tab is not on screen in location1";
    }

    TripToTheLobby();
    if (HasFatalFailure()) return;
    auto* map = TheLobbyShowsTheMap();
    ASSERT_NE(map, nullptr);

    auto* mapBack = map->GetComponentInChildren<Gameplay::Lobby::Navigation::BackToLocationButton>(true);
    ASSERT_NE(mapBack, nullptr);
    EXPECT_TRUE(mapBack->isMapWindow);
    EXPECT_FALSE(mapBack->container->ActiveSelf()) << "no location is open behind the lobby";
    auto* barBack =
        navigation->GetComponentInChildren<Gameplay::Lobby::Navigation::BackToLocationButton>(true);
    ASSERT_NE(barBack, nullptr);
    ASSERT_TRUE(barBack->button->Press());
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(navigation->ScreenType(), LobbyScreenType::Map) << "without a location the way back is the map";

    auto* items = navigation->GetComponentInChildren<Gameplay::Lobby::Navigation::CharacterItemsPanel>(true);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->levelText->GetText(), std::to_string(GameplayServices::PlayerInfo()->Level()));
    EXPECT_TRUE(items->currentItemsPanel->ActiveSelf());
    EXPECT_FALSE(items->archiveItemsPanel->ActiveSelf());
    ASSERT_TRUE(items->switchButton->Press());
    EXPECT_FALSE(items->currentItemsPanel->ActiveSelf());
    EXPECT_TRUE(items->archiveItemsPanel->ActiveSelf());

    auto* open = map->openCurrentDestinationButton.Get();
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return open->button->OnClick().ListenerCount() > 0; }, 100));
    ASSERT_TRUE(open->button->Press());
    ASSERT_TRUE(FramesUntil(
        [&] {
            return Shown<MapDestinationPopupView>(
                       Gameplay::Lobby::Map::UI::MapDestinationPopupViewModel::ViewId) != nullptr;
        },
        400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
}

}  // namespace
}  // namespace IntegrationTests
