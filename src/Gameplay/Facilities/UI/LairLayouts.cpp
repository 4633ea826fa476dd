/*
 * Builds the child objects of the lair's screens in code and stores them in the fields that the
 * views and drawers later read. Each LairLayouts function lays out one screen; the list screens
 * also pass List a function that builds one card. Those card functions keep their object inactive
 * until its fields are filled, so its components do not wake half set up. The level parts are
 * shared by the lair and zone popups, and the level card by the facility popup and the facility
 * announcement.
 */
#include "Gameplay/Facilities/UI/LairLayouts.h"

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Facilities/UI/BuildingButtonPanel.h"
#include "Gameplay/Facilities/UI/LairPopups.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "Utils/ValueChangers/ImageColorChanger.h"

namespace Gameplay::Facilities::UI {

namespace {

using Engine::Transform;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;

// The number of a level, filled in as the text's "lvl" parameter (the words around it are the art's).
Engine::Localize* LevelLabel(Transform* parent, const std::string& name) {
    auto* text = LocalizedLabel(parent, name);
    // The literal is nothing but the parameter, so SetLevelParameter with 4 makes the text read
    // "4". Renaming LevelParameter means changing this string as well.
    text->SetLiteral("{[lvl]}");
    return text;
}

::UI::UIElements::ProgressBar* Bar(Transform* parent, const std::string& name) {
    auto* bar = ChildWith<::UI::UIElements::ProgressBar>(parent, name);
    // The bar gets a single fill image, placed under the bar's own object.
    bar->images = {ChildWith<Engine::Image>(Under(*bar), "Fill")};
    return bar;
}

// ---- cards ----

Engine::GameObject* LevelStepCard(Transform* parent) {
    auto* object = Child(parent, "LairLevel");
    // Inactive while it is being built: the drawer should wake only when all its references are
    // set, hence the SetActive(true) at the end.
    object->SetActive(false);
    auto* step = object->AddComponent<LairLevelDrawer>();
    step->_statePrevious = Child(Under(*step), "Previous");
    step->_stateCurrent = Child(Under(*step), "Current");
    step->_stateNext = Child(Under(*step), "Next");
    step->_progress = Bar(Under(*step), "Progress");
    step->_levelTexts = {LevelLabel(Under(*step), "Level")};
    object->SetActive(true);
    return object;
}

// The popup passes itself twice: as the LairLevelParts it inherits from, whose fields are filled,
// and as the parent of the new objects.
void LevelParts(LairLevelParts& parts, Transform* parent) {
    parts._levelCurrentParams = {LevelLabel(parent, "LevelCurrent")};
    auto* next = Child(parent, "LevelNextGroup");
    parts._levelNextGroup = next;
    // The next level's text sits inside the group, so hiding the group at the top level hides the
    // number with it.
    parts._levelNextParams = {LevelLabel(Under(next), "LevelNext")};
    auto* strip = ChildWith<LairLevelsDrawer>(parent, "Levels");
    strip->_collectionDrawer = List(Under(*strip), "Steps", &LevelStepCard);
    parts._levelsDrawer = strip;
    parts._levelProgress = Bar(parent, "LevelProgress");
}

// A selectable card: its button, the available and locked looks, and the inner drawer on a child.
template <class TSelector, class TDrawer>
TSelector* SelectorCard(Engine::GameObject* object, TDrawer*& drawer) {
    // The selector goes on the card's root and the drawer on a child. The drawer is handed back
    // through the reference so that the caller can fill in the parts that differ between cards,
    // and the buttons are left to the caller too.
    auto* selector = object->AddComponent<TSelector>();
    drawer = ChildWith<TDrawer>(Under(*selector), "Card");
    selector->_drawer = drawer;
    selector->_availableStateElements = {Child(Under(*selector), "Available")};
    selector->_lockedStateElements = {Child(Under(*selector), "Locked")};
    return selector;
}

// Builds a zone or facility card, which differ only in their selector, drawer and object name. The
// drawer type must have the _levelText and _icons of LairItemDrawer.
template <class TSelector, class TDrawer>
Engine::GameObject* ItemCard(Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    object->SetActive(false);
    TDrawer* drawer = nullptr;
    auto* selector = SelectorCard<TSelector>(object, drawer);
    drawer->_levelText = ChildWith<Engine::Text>(Under(*drawer), "Level");
    drawer->_icons = {ChildWith<Engine::Image>(Under(*drawer), "Icon")};
    // The button is on the root object, so the whole card is the click target, unlike the level
    // card, where only the upgrade button chooses.
    selector->_buttons = {object->AddComponent<Engine::Button>()};
    object->SetActive(true);
    return object;
}

// Fixes the types and the name, which leaves the plain one-parameter function that List takes as
// its card builder.
Engine::GameObject* ZoneCard(Transform* parent) {
    return ItemCard<LairZoneSelector, LairZoneDrawer>(parent, "LairZone");
}

Engine::GameObject* FacilityCard(Transform* parent) {
    return ItemCard<LairFacilitySelector, LairFacilityDrawer>(parent, "LairFacility");
}

Utils::ValueChangers::ImageColorChanger* ColorPart(Transform* parent, const std::string& name,
                                                   const std::string& id) {
    auto* image = ChildWith<Engine::Image>(parent, name);
    auto* changer = image->GetGameObject()->AddComponent<Utils::ValueChangers::ImageColorChanger>();
    // The id is set before OnValidate runs, so the changer never validates without it.
    changer->SetId(id);
    changer->OnValidate();
    return changer;
}

// A level's card: the coloured background and frame, picture, number, the price group with the upgrade
// button, and the current and purchased marks.
void LevelCardParts(LairFacilityLevelDrawer& card) {
    auto* colours = card.GetGameObject()->AddComponent<Utils::ValueChangers::ColorsPresetHandler>();
    ColorPart(Under(card), "Background", "background");
    ColorPart(Under(card), "Frame", "frame");
    // The search comes after both coloured parts exist; a part added below this line would not be
    // there to be found.
    colours->FindColorChangers();
    card._colorsPresetHandler = colours;
    card._icon = ChildWith<Engine::Image>(Under(card), "Icon");
    card._levelText = LevelLabel(Under(card), "Level");
    auto* price = Child(Under(card), "PriceGroup");
    // Price text and upgrade button are both children of this group, so the alpha that
    // RefreshState sets fades or hides them together.
    card._bloodPriceGroup = price->AddComponent<Engine::CanvasGroup>();
    card._bloodPrice = ChildWith<Engine::Text>(Under(price), "BloodPrice");
    card._upgradeButton = Button(Under(price), "UpgradeButton");
    card._currentGroup = Child(Under(card), "CurrentGroup");
    card._purchasedGroup = Child(Under(card), "PurchasedGroup");
}

// Same build order as the other cards, but with the fuller set of parts that LevelCardParts adds
// to the inner drawer.
Engine::GameObject* LevelCard(Transform* parent) {
    auto* object = Child(parent, "LairFacilityLevel");
    object->SetActive(false);
    LairFacilityLevelDrawer* drawer = nullptr;
    auto* selector = SelectorCard<LairFacilityLevelSelector>(object, drawer);
    LevelCardParts(*drawer);
    // The upgrade button chooses the level; the card makes it interactable only for a level to buy.
    selector->_buttons = {drawer->_upgradeButton};
    object->SetActive(true);
    return object;
}

template <class TView>
void ListPopup(TView& view) {
    // Only the list popups get this category here; Announcement sets none, so an upgrade that
    // closes the lists does not close the announcements through it.
    view.uiCategories = ::UI::uGUIManager::UICategory::CloseOnBuildFacility;
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

// Common to the three announcements: a number and a close button. The view needs a single
// _levelText, not a list of texts.
template <class TView>
void Announcement(TView& view) {
    view._levelText = LevelLabel(Under(view), "Level");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace

void LairLayouts::BuildingPanel(BuildingButtonPanel& panel) {
    auto* container = Child(Under(panel), "Container");
    panel._container = container;
    // The button is placed under the container, so hiding the container hides the button too.
    panel._button = Button(Under(container), "Button");
}

void LairLayouts::Lair(LairPopupView& view) {
    ListPopup(view);
    // The card builder is passed by address, and List keeps the zone cards under "Zones".
    view._zonesCollectionDrawer = List(Under(view), "Zones", &ZoneCard);
    LevelParts(view, Under(view));
}

void LairLayouts::Zone(LairZonePopupView& view) {
    ListPopup(view);
    view._zoneName = LocalizedLabel(Under(view), "ZoneName");
    view._facilitiesCollectionDrawer = List(Under(view), "Facilities", &FacilityCard);
    // "LevelCurrent", "Levels" and the other level parts become direct children of the popup, next
    // to its own name and list.
    LevelParts(view, Under(view));
    view._homeButton = Button(Under(view), "HomeButton");
}

void LairLayouts::Facility(LairFacilityPopupView& view) {
    ListPopup(view);
    view._facilityName = LocalizedLabel(Under(view), "FacilityName");
    view._zoneIcon = ChildWith<Engine::Image>(Under(view), "ZoneIcon");
    // "Levels" here is a list of cards to choose from, not the level strip of the same name in the
    // lair and zone popups; this view has no LairLevelParts.
    view._levelsCollectionDrawer = List(Under(view), "Levels", &LevelCard);
    view._homeButton = Button(Under(view), "HomeButton");
}

void LairLayouts::FacilityUpgraded(LairFacilityUpgradedPopupView& view) {
    Announcement(view);
    // The card is a drawer without a selector: it only presents the level, and its upgrade button
    // is tied to no choice here.
    auto* card = ChildWith<LairFacilityLevelDrawer>(Under(view), "FacilityLevel");
    LevelCardParts(*card);
    view._facilityLevelDrawer = card;
}

void LairLayouts::ZoneUpgraded(LairZoneUpgradedPopupView& view) {
    Announcement(view);
}

// Like the zone announcement, this needs nothing beyond the shared number and close button.
void LairLayouts::LairUpgraded(LairUpgradedPopupView& view) {
    Announcement(view);
}

}  // namespace Gameplay::Facilities::UI
