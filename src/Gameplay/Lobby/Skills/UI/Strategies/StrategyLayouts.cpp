/*
 * Builds the child objects of three deck screens in code and stores pointers to them in the fields
 * of their views and drawers. Small builders make the repeated parts (skill card, strategy row,
 * slot selector, inventory card, counter), and the list builders receive some of them as functions
 * that make one entry. The tutorial panels come last on each screen, because they point at parts
 * laid out before them. The string names become the names of the created objects.
 */
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategyLayouts.h"

#include <cstdint>
#include <string>
#include <utility>

#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SelectStrategyPopup.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SkillsPopup.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesPopup.h"
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "Gameplay/Tutorial/UI/TutorialLayouts.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Lobby::Skills::UI::Strategies {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

// The battle's skill card, the one card look of the game.
SkillCardDrawer* NameCard(Engine::Transform* parent) {
    return NewBattle::View::BattleHudLayouts::SkillCard(parent, "Skill");
}

Engine::GameObject* StrategySkillCard(Engine::Transform* parent) {
    auto* object = Child(parent, "StrategySkill");
    // The object stays inactive while components are added and wired, so the drawer does not wake
    // with half of its fields empty. It is switched on at the end, once the last button is in
    // place. The other two list entry builders follow the same order.
    object->SetActive(false);
    auto* slot = object->AddComponent<StrategySkillSlotDrawer>();
    // The drag's hit test finds the card through its picture.
    object->AddComponent<Engine::Image>();
    // The receiver sits on the same object as the picture and points back to the slot, so a hit on
    // the picture leads to the slot drawer.
    object->AddComponent<StrategySlotRaycastReceiver>()->Drawer = slot;
    auto* filled = Child(Under(object), "Filled");
    slot->filledStateObjects = {filled};
    slot->emptyStateObjects = {Child(Under(object), "Empty")};
    // The card and the select, details and remove buttons hang under Filled, so they vanish with
    // it when the slot is empty. Empty, Selected and CloseSelectedButton are children of the root
    // and do not depend on Filled.
    slot->skillDataDrawer = NameCard(Under(filled));
    slot->selectedStateObjects = {Child(Under(object), "Selected")};
    slot->selectButton = Button(Under(filled), "SelectButton");
    slot->detailsButton = Button(Under(filled), "DetailsButton");
    slot->removeButton = Button(Under(filled), "RemoveButton");
    slot->closeSelectedButton = Button(Under(object), "CloseSelectedButton");
    object->SetActive(true);
    return object;
}

// Builds a row with a name and a list of skill slots. The select popup and the deck-editing screen
// share it; options that differ between them, such as drawEmptySlots, are set by the caller
// afterwards.
BattleStrategyDrawer* StrategyRow(Engine::Transform* parent, const char* name) {
    auto* row = ChildWith<BattleStrategyDrawer>(parent, name);
    row->nameLabels = {ChildWith<Engine::Text>(Under(*row), "Name")};
    row->strategySkillsDrawer = List(Under(*row), "Skills", &StrategySkillCard);
    return row;
}

Engine::GameObject* StrategySlotSelector(Engine::Transform* parent) {
    auto* object = Child(parent, "StrategySlot");
    object->SetActive(false);
    auto* selector = object->AddComponent<BattleSlotSelectorDrawer>();
    // The slot drawer lives on a child of its own, apart from the selector on the root. The
    // selector keeps the button and the selected or unselected marks, while the slot keeps the
    // name and the locked or unlocked marks.
    auto* slot = ChildWith<BattleStrategySlotDrawer>(Under(object), "Slot");
    slot->nameLabels = {ChildWith<Engine::Text>(Under(*slot), "Name")};
    slot->unlockedStateObjects = {Child(Under(*slot), "Unlocked")};
    slot->lockedStateObjects = {Child(Under(*slot), "Locked")};
    selector->_drawer = slot;
    selector->_buttons = {Button(Under(object), "SelectButton")};
    selector->_selectedStateElements = {Child(Under(object), "Selected")};
    selector->_unSelectedStateElements = {Child(Under(object), "NotSelected")};
    object->SetActive(true);
    return object;
}

Engine::GameObject* InventoryCard(Engine::Transform* parent) {
    auto* object = Child(parent, "InventorySkill");
    object->SetActive(false);
    auto* card = object->AddComponent<InventorySkillDrawer>();
    card->skillDataDrawer = NameCard(Under(object));
    card->availableStateObjects = {Child(Under(object), "Available")};
    card->lockedByClanObjects = {Child(Under(object), "LockedByClan")};
    card->lockedByLimitObjects = {Child(Under(object), "LockedByLimit")};
    // The drawer's select button is the one named InfoButton here. Both buttons are stored next to
    // their game objects, and those must be the buttons' own objects, or the drawer would switch
    // something else.
    card->selectButton = Button(Under(object), "InfoButton");
    card->selectButtonObject = card->selectButton->GetGameObject();
    card->addButton = Button(Under(object), "AddButton");
    card->addButtonObject = card->addButton->GetGameObject();
    object->SetActive(true);
    return object;
}

CurrentOfTotalCounterView* Counter(Engine::Transform* parent, const char* name) {
    auto* counter = ChildWith<CurrentOfTotalCounterView>(parent, name);
    counter->currentText = ChildWith<Engine::Text>(Under(*counter), "Current");
    counter->totalText = ChildWith<Engine::Text>(Under(*counter), "Total");
    return counter;
}

namespace Tours = Tutorial::UI::TutorialLayouts;

// A step of a deck screen's tour with its tooltip, lifting highlighted (may be null).
template <class Step, class Panel>
Step& TourStep(Panel& panel, const std::string& name, const std::string& term,
               Engine::RectTransform* highlighted) {
    Step step;
    step.Name = name;
    // The tooltip's object is named after the step: "Strategy" gives "StrategyTooltip".
    step.TutorialTooltip = Tours::Tooltip(Under(panel), name + "Tooltip", term);
    // With a null rect the step keeps its default highlight settings and shows just the tooltip.
    if (highlighted != nullptr) {
        step.HighlightTransforms = true;
        step.TransformsToHighlight = {highlighted};
    }
    panel.steps.push_back(std::move(step));
    return panel.steps.back();
}

// Makes a tour panel and copies into it the view's drag view, inventory list and strategy row.
// These must already be set, and the drag view's scroll rect must have its content, because both
// are dereferenced here.
SkillsPopupTutorial* SkillsTour(SkillsPopupView& view, const char* name) {
    auto* panel = ChildWith<SkillsPopupTutorial>(Under(view), name);
    Tours::Frame(*panel, view.GetGameObject());
    panel->skipTutorialButton = Button(Under(*panel), "SkipButton");
    // The skip button starts hidden, though it is already wired to the panel.
    panel->skipTutorialButton->GetGameObject()->SetActive(false);
    panel->dragAndDropView = view.dragAndDropView;
    panel->inventorySkillsDrawer = view.inventorySkillsDrawer;
    panel->battleStrategyDrawer = view.strategyDrawer;
    panel->skillsScrollContent = view.dragAndDropView->scrollRect->Content();
    return panel;
}

// The screen's tour: the slots, the strategy, the inventory with its details, the counters. Then one panel
// per add: the player adds the highlighted card, which moves the panel on.
void SkillsTours(SkillsPopupView& view) {
    using Step = SkillPopupTutorialStep;
    auto* intro = SkillsTour(view, "SkillsTutorial");
    TourStep<Step>(*intro, "StrategySlots", "skills/tutorial_strategy_slots",
                   RectOf(view.strategiesDrawer->GetGameObject()));
    TourStep<Step>(*intro, "Strategy", "skills/tutorial_strategy",
                   RectOf(view.strategyDrawer->GetGameObject()));
    // ShowInfoButton makes the panel turn on the info buttons of the inventory cards for this
    // step, so the player can open a skill's details.
    TourStep<Step>(*intro, "Inventory", "skills/tutorial_inventory",
                   RectOf(view.inventorySkillsDrawer->GetGameObject()))
        .ShowInfoButton = true;
    // The helper takes a single rect, the speed counter. The mana counter is appended to the
    // returned step, so both are lifted together.
    TourStep<Step>(*intro, "Limits", "skills/tutorial_limits",
                   RectOf(view.strategySpeedCounter->GetGameObject()))
        .TransformsToHighlight.push_back(RectOf(view.strategyManaCounter->GetGameObject()));
    view.skillsPopupTutorial = intro;
    const char* names[] = {"AddSkillTutorial", "AddSecondSkillTutorial", "AddThirdSkillTutorial"};
    // Runs parallel to names, so the order of the two arrays must match. For i = 1 the loop builds
    // "AddSecondSkillTutorial" and stores it in view.addSecondSkillTutorial.
    Engine::Ref<SkillsPopupTutorial>* panels[] = {&view.addSkillTutorial, &view.addSecondSkillTutorial,
                                                  &view.addThirdSkillTutorial};
    for (std::uint32_t i = 0; i < 3; ++i) {
        auto* panel = SkillsTour(view, names[i]);
        // Each panel owns a separate copy of the inventory card, hidden until its step runs. The
        // panel then places it over the real card in the list and binds it to the same skill.
        auto* highlighted =
            Engine::Prefab::Build(&InventoryCard, Under(*panel))->GetComponent<InventorySkillDrawer>();
        highlighted->GetGameObject()->SetActive(false);
        panel->highlightedSkillDrawer = highlighted;
        // The highlighted rect is the strategy row, where the added skill goes; the card itself is
        // handled through HighlightSkill.
        auto& step = TourStep<Step>(*panel, "AddSkill", "skills/tutorial_add_skill",
                                    RectOf(view.strategyDrawer->GetGameObject()));
        // Each add takes its card out of the list: the next panel's card is the first one again.
        step.HighlightSkill = true;
        step.SkillIndexToHighlight = 0;
        // Without a next button, the step moves on through the add callback of the highlighted
        // card, which calls PlayNextStep.
        step.NextButtonAvailable = false;
        *panels[i] = panel;
    }
}

}  // namespace

// Lays out the popup for choosing a strategy before a fight. It has separate objects for the
// single and the several strategies cases, a list of slot selectors, and one row for the selected
// strategy.
void StrategyLayouts::SelectStrategy(SelectStrategyPopupView& view) {
    view.singleStrategyObjects = {Child(Under(view), "OneStrategy")};
    view.severalStrategiesObjects = {Child(Under(view), "SeveralStrategies")};
    view.strategiesCollectionDrawer = List(Under(view), "Strategies", &StrategySlotSelector);
    view.selectedStrategyDrawers = {StrategyRow(Under(view), "SelectedStrategy")};
    view.fightButtons = {Button(Under(view), "FightButton")};
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

// Lays out the deck-editing screen. The order matters: the drag view needs the strategy row and
// the inventory list, and the tours need all of these and both counters.
void StrategyLayouts::SkillsPopup(SkillsPopupView& view) {
    view.strategiesDrawer = List(Under(view), "StrategySlots", &StrategySlotSelector);
    view.strategyDrawer = StrategyRow(Under(view), "Strategy");
    // Set for this screen's row alone; the row in SelectStrategy keeps the drawer's default.
    view.strategyDrawer->drawEmptySlots = true;
    view.inventorySkillsDrawer = List(Under(view), "Inventory", &InventoryCard);
    auto* dragAndDrop = view.GetGameObject()->AddComponent<SkillsDragAndDropView>();
    // An extra skill card directly under the view, outside both lists, which the drag view uses as
    // its selected skill.
    auto* ghost = NameCard(Under(view));
    dragAndDrop->selectedSkillDrawer = ghost;
    dragAndDrop->activeSkillsRect =
        ::UI::uGUIManager::LayoutBuilders::RectOf(view.strategyDrawer->GetGameObject());
    dragAndDrop->mainRect = ::UI::uGUIManager::LayoutBuilders::RectOf(view.GetGameObject());
    // The scroll rect is added to the inventory list's own object and scrolls the list's
    // container. The content must be set before SkillsTours, which reads it back so that a tour
    // can return the list to its start.
    dragAndDrop->scrollRect = view.inventorySkillsDrawer->GetGameObject()->AddComponent<Engine::ScrollRect>();
    dragAndDrop->scrollRect->SetContent(RectOf(view.inventorySkillsDrawer->container->GetGameObject()));
    view.dragAndDropView = dragAndDrop;
    view.strategySpeedCounter = Counter(Under(view), "Speed");
    view.strategyManaCounter = Counter(Under(view), "Mana");
    view.skillDatabaseButton = Button(Under(view), "DatabaseButton");
    // The notice keeps a container rect and separate objects for missing speed and missing mana,
    // so either message can be shown without the other.
    auto* notice = ChildWith<NotEnoughPointsNoticeView>(Under(view), "NotEnoughPoints");
    notice->noticeContainer = ::UI::uGUIManager::LayoutBuilders::RectOf(Child(Under(*notice), "Container"));
    notice->notEnoughSpeedObjects = {Child(Under(*notice), "NotEnoughSpeed")};
    notice->notEnoughManaObjects = {Child(Under(*notice), "NotEnoughMana")};
    view.notEnoughPointsNoticeView = notice;
    view.closeButtons = {Button(Under(view), "CloseButton")};
    // Must stay last: the tours dereference the slot list, strategy row, inventory, drag view and
    // both counters built above.
    SkillsTours(view);
}

// Lays out the strategies popup: one tab per strategy type, a content area for the tabs, the
// tutorial button, the dialog overlay and the tour that points at the close button.
void StrategyLayouts::StrategiesPopup(StrategiesPopupView& view) {
    using Tab = StrategiesPopupView::TabSelectorsById;
    // The order of this list is also the order of the entries in _tabSelectors: PvE, PvP,
    // Exploration. A new type needs its own pair here to get a tab.
    for (auto [id, name] : {std::pair{StrategyType::PvE, "PvETab"}, std::pair{StrategyType::PvP, "PvPTab"},
                            std::pair{StrategyType::Exploration, "ExplorationTab"}}) {
        auto* selector = ChildWith<Core::UI::Generic::TabSelector>(Under(view), name);
        selector->_button = Button(Under(*selector), "Button");
        selector->_activeState = {Child(Under(*selector), "Active")};
        selector->_passiveState = {Child(Under(*selector), "Passive")};
        // Ties a strategy type to its selector. The view owns the entry once it has been moved
        // into _tabSelectors.
        auto tab = std::make_unique<Tab>();
        tab->_id = id;
        tab->_tabSelector = selector;
        view._tabSelectors.push_back(std::move(tab));
    }
    view._tabContainer = ::UI::uGUIManager::LayoutBuilders::RectOf(Child(Under(view), "Content"));
    view.tutorialButton = Button(Under(view), "TutorialButton");
    view.dialogOverlay = Child(Under(view), "DialogOverlay");
    // Hidden from the start; the introduction action raises it through SetDialogOverlayActive and
    // lowers it after the dialog.
    view.dialogOverlay->SetActive(false);
    view.closeButtons = {Button(Under(view), "CloseButton")};
    // The first-time tour ends with the close button: its press moves the panel on, and the popup's close
    // test decides whether the popup closes.
    auto* closeTour = ChildWith<StrategiesPopupTutorial>(Under(view), "CloseButtonTutorial");
    Tours::Frame(*closeTour, view.GetGameObject());
    auto& step =
        TourStep<StrategiesPopupTutorialStep>(*closeTour, "CloseButton", "skills/tutorial_close_strategies",
                                              RectOf(view.closeButtons[0]->GetGameObject()));
    // The panel adds its listener to CloseButton only when this flag is set. The button is the
    // popup's real one, created just above, so closeButtons must be filled before this point.
    step.SubscribeOnCloseButton = true;
    step.CloseButton = view.closeButtons[0];
    // No next button here: the tour waits for the press of the close button.
    step.NextButtonAvailable = false;
    view.closeButtonTutorial = closeTour;
}

}  // namespace Gameplay::Lobby::Skills::UI::Strategies
