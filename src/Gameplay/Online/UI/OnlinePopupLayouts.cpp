/*
 * Creates the child objects of the arena entry popup, the PvP history and two statistics panels,
 * and stores their components in the fields that the views use when they draw and subscribe. The
 * history popup passes two builder functions to its lists, one for a tab and one for a row, and
 * embeds the PvP statistics panel through the same public method that other hosts can call. Child
 * names need to be distinct only below one parent, so names such as Title or Online recur.
 */
#include "Gameplay/Online/UI/OnlinePopupLayouts.h"

#include "Engine/Prefab.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Online/UI/PvPDestinationPopup.h"
#include "Gameplay/Online/UI/PvpHistoryPopup.h"
#include "Gameplay/Online/UI/StatisticsPopup.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "UI/uGUIManager/UICategory.h"

namespace Gameplay::Online::UI {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;

// Shorthand for a child with a plain text component, used for texts that the views fill with
// finished strings.
Engine::Text* Label(Engine::Transform* parent, const char* name) {
    return ChildWith<Engine::Text>(parent, name);
}

// A tab of the history: its select button and the two icons the selection switches.
Engine::GameObject* HistoryTabPrefab(Engine::Transform* parent) {
    auto* object = Child(parent, "HistoryTab");
    // The object is off while its component is added and filled, so that the component does not
    // become enabled with empty fields. It is switched on again once the buttons and icons are in
    // place.
    object->SetActive(false);
    auto* tab = object->AddComponent<PvpHistoryTypeSelectorDrawer>();
    tab->_buttons = {Button(Under(*tab), "SelectButton")};
    tab->_iconActive = ChildWith<Engine::Image>(Under(*tab), "IconActive");
    tab->_iconPassive = ChildWith<Engine::Image>(Under(*tab), "IconPassive");
    // Selection shows or hides the icons' whole objects, while
    // PvpHistoryTypeSelectorDrawer::OnDraw sets their sprites. The two lists must therefore refer
    // to the same icons as the fields above.
    tab->_selectedStateElements = {tab->_iconActive->GetGameObject()};
    tab->_unSelectedStateElements = {tab->_iconPassive->GetGameObject()};
    object->SetActive(true);
    return object;
}

// A row of the history: the default photo until the opponent's arrives, name, date and profile button.
Engine::GameObject* HistoryRowPrefab(Engine::Transform* parent) {
    auto* object = Child(parent, "HistoryRow");
    // The order matters here: PvpHistoryDrawer::OnEnable attaches its click listener to
    // _profileButton. Were the object active when the component is added, that could run before
    // the button is assigned, and the row's button would do nothing.
    object->SetActive(false);
    auto* row = object->AddComponent<PvpHistoryDrawer>();
    row->_defaultPhoto = Child(Under(*row), "DefaultPhoto");
    auto* photo = ChildWith<Engine::Image>(Under(*row), "Photo");
    // The photo starts hidden and DefaultPhoto is visible; PvpHistoryDrawer::OnSpriteLoaded swaps
    // the two when an image arrives.
    photo->GetGameObject()->SetActive(false);
    row->_playerPhoto = photo;
    row->_nameText = Label(Under(*row), "Name");
    row->_dateText = Label(Under(*row), "Date");
    row->_profileButton = Button(Under(*row), "ProfileButton");
    object->SetActive(true);
    return object;
}

}  // namespace

void OnlinePopupLayouts::PvPDestinationPopup(PvPDestinationPopupView& view) {
    // A plain label is enough, since the view model hands over a text that is already translated
    // and formatted.
    view.descriptionText = Label(Under(view), "Description");
    view.battleButton = Button(Under(view), "BattleButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void OnlinePopupLayouts::PvpHistoryPopup(PvpHistoryPopupView& view) {
    // The search for a room that its battle button starts closes it.
    view.uiCategories = ::UI::uGUIManager::UICategory::CloseOnSearchRoom;
    // The title is a localized label because the view gives it a translation key through SetTerm,
    // which changes with the selected tab.
    view._titleText = LocalizedLabel(Under(view), "Title");
    // The lists receive the builders as function pointers and make their items from them, so
    // changing a tab's or row's layout means changing its builder.
    view._pvpCategoriesDrawer = List(Under(view), "Tabs", &HistoryTabPrefab);
    view._pvpHistoryEntriesDrawer = List(Under(view), "Rows", &HistoryRowPrefab);
    // Despite the plural name this field holds one button, the one whose click tries to join an
    // arena room.
    view._openButtons = Button(Under(view), "BattleButton");
    view.faqButton = Button(Under(view), "FaqButton");
    // The panel is a view of its own inside this popup; PvpHistoryPopupView::Draw shows it with a
    // separate statistics model.
    view.pvpStatisticsPopupView = PvpStatisticsPanel(Under(view));
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

PvpStatisticsPopupView* OnlinePopupLayouts::PvpStatisticsPanel(Engine::Transform* parent) {
    auto* panel = ChildWith<PvpStatisticsPopupView>(parent, "PvpStatistics");
    panel->inPvpCounter = Label(Under(*panel), "InPvp");
    panel->onlineCounter = Label(Under(*panel), "Online");
    panel->inArenaCounter = Label(Under(*panel), "InArena");
    panel->battlesCounter = Label(Under(*panel), "Battles");
    panel->totalPlayersCounter = Label(Under(*panel), "TotalPlayers");
    panel->totalOnlineCounter = Label(Under(*panel), "TotalOnline");
    return panel;
}

SectStatisticsPopupView* OnlinePopupLayouts::SectStatisticsPanel(Engine::Transform* parent) {
    auto* panel = ChildWith<SectStatisticsPopupView>(parent, "SectStatistics");
    // The icon takes two levels: the drawer sits on Icon and draws into the images listed in it,
    // here the single child named Image.
    auto* icon = ChildWith<Core::UI::Drawers::UIMaterialDrawer>(Under(*panel), "Icon");
    icon->images = {ChildWith<Engine::Image>(Under(*icon), "Image")};
    panel->icon = icon;
    panel->sectTitle = Label(Under(*panel), "Title");
    panel->inSectCounter = Label(Under(*panel), "InSect");
    panel->onlineCounter = Label(Under(*panel), "Online");
    panel->inCovenCounter = Label(Under(*panel), "InCoven");
    panel->alliancesCounter = Label(Under(*panel), "Alliances");
    panel->treasureCounter = Label(Under(*panel), "Treasure");
    panel->totalPlayersCounter = Label(Under(*panel), "TotalPlayers");
    panel->totalOnlineCounter = Label(Under(*panel), "TotalOnline");
    return panel;
}

}  // namespace Gameplay::Online::UI
