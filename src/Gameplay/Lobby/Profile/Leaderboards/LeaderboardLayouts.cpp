/*
 * Builds the child objects of three leaderboard popups in code and stores references to them in
 * the views' fields. Each public method receives an existing view and adds children under it. The
 * main popup nests its content: a list built from Table, in which each table holds a list built
 * from EntryRow.
 */
#include "Gameplay/Lobby/Profile/Leaderboards/LeaderboardLayouts.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Lobby/Profile/Leaderboards/RivuruvLeaderboardPopup.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Lobby::Profile::Leaderboards {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

Engine::Text* Label(Engine::Transform* parent, const char* name) {
    return ChildWith<Engine::Text>(parent, name);
}

// Has the shape List takes for its builder: the parent goes in, the row's game object comes out.
// The references are set on the row created in this call, so each row points at its own children.
Engine::GameObject* EntryRow(Engine::Transform* parent) {
    auto* row = ChildWith<LeaderboardEntryView>(parent, "Entry");
    row->_backgroundPlayer = ChildWith<Engine::Image>(Under(*row), "PlayerBackground");
    row->_positionIcon = ChildWith<Engine::Image>(Under(*row), "PositionIcon");
    row->_position = Label(Under(*row), "Position");
    row->_name = Label(Under(*row), "Name");
    row->_rating = Label(Under(*row), "Rating");
    row->_openCharacterButton = Button(Under(*row), "OpenCharacterButton");
    return row->GetGameObject();
}

Engine::GameObject* Table(Engine::Transform* parent) {
    auto* table = ChildWith<LeaderboardTableView>(parent, "Table");
    table->_title = LocalizedLabel(Under(*table), "Title");
    table->_rewardsButton = Button(Under(*table), "RewardsButton");
    table->_timerButton = Button(Under(*table), "TimerButton");
    // The four time texts sit under their own Timer object, while TimerButton is its sibling, so
    // switching one object off does not hide the other.
    auto* timer = Child(Under(*table), "Timer");
    table->_tournamentDay = Label(Under(timer), "Days");
    table->_tournamentHour = Label(Under(timer), "Hours");
    table->_tournamentMin = Label(Under(timer), "Minutes");
    table->_tournamentSec = Label(Under(timer), "Seconds");
    table->_entriesCollection = List(Under(*table), "Entries", &EntryRow);
    // The player's own row is a plain object without a LeaderboardEntryView. Its parts are wired
    // straight to the table's fields, so the table has to fill them itself, apart from the entries
    // list.
    auto* own = Child(Under(*table), "PlayerEntry");
    table->_playerEntry = own;
    table->_positionIcon = ChildWith<Engine::Image>(Under(own), "PositionIcon");
    table->_playerPosition = Label(Under(own), "Position");
    table->_playerName = Label(Under(own), "Name");
    table->_playerRating = Label(Under(own), "Rating");
    table->_playerProfileButton = Button(Under(own), "ProfileButton");
    return table->GetGameObject();
}

}  // namespace

void LeaderboardLayouts::RivuruvLeaderboardPopup(RivuruvLeaderboardPopupView& view) {
    view._leaderboardsCollection = List(Under(view), "Leaderboards", &Table);
    view._buttonFAQ = Button(Under(view), "FAQButton");
}

void LeaderboardLayouts::RivuruvLeaderboardRewardsPopup(RivuruvLeaderboardRewardsPopupView& view) {
    view._rewardTitle = Label(Under(view), "Title");
    view._rewardDescription = Label(Under(view), "Description");
    view._rewardBackground = ChildWith<Engine::Image>(Under(view), "Background");
    // The three arrays run in parallel and must keep the same order. For i = 1 the loop creates
    // "SecondPlace" and fills _secondPlaceIcon and _secondPlaceRewardsView. The last two arrays
    // hold addresses of the view's fields, so assigning through them sets the view itself.
    const char* places[] = {"FirstPlace", "SecondPlace", "ThirdPlace"};
    Engine::Ref<Engine::Image>* icons[] = {&view._firstPlaceIcon, &view._secondPlaceIcon,
                                           &view._thirdPlaceIcon};
    Engine::Ref<Items::View::RewardsView>* rewards[] = {
        &view._firstPlaceRewardsView, &view._secondPlaceRewardsView, &view._thirdPlaceRewardsView};
    for (int i = 0; i < 3; ++i) {
        auto* place = Child(Under(view), places[i]);
        *icons[i] = ChildWith<Engine::Image>(Under(place), "Icon");
        *rewards[i] = ChildWith<Items::View::RewardsView>(Under(place), "Rewards");
    }
    // The assignment replaces the whole list, so this button becomes the only entry in
    // closeButtons.
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void LeaderboardLayouts::RivuruvLeaderboardFaqPopup(RivuruvLeaderboardFaqPopupView& view) {
    auto* scroll = ChildWith<Engine::ScrollRect>(Under(view), "Scroll");
    // The nesting is Scroll, Viewport, Content, Text: the scroll rect moves the content inside the
    // viewport, so both objects must exist before they are handed to it below.
    auto* viewport = Child(Under(*scroll), "Viewport");
    auto* content = Child(Under(viewport), "Content");
    // The term is fixed here, so the FAQ text needs nothing from the view to be filled in.
    LocalizedLabel(Under(content), "Text")->SetTerm("tomb/leaderboard_faq");
    scroll->SetViewport(RectOf(viewport));
    scroll->SetContent(RectOf(content));
    view._scrollRect = scroll;
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Lobby::Profile::Leaderboards
