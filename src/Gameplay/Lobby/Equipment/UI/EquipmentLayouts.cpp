/*
 * Builds the children and components of the equipment popups, cards, category tabs and slots, and
 * wires them into the fields their views read. The popups share a few helpers: single cards and
 * list items alike come from EquipmentLayouts::Card, and scrolling lists get their scroll area
 * from ScrollOf. Cards, tabs and slots are switched off while being filled and on again at the
 * end; the popup functions leave that to their caller, so a view must not be awake yet when they
 * run. The upgrade popup also gets an animator with a scripted component beside it, which moves it
 * from state to state by counting frames.
 */
#include "Gameplay/Lobby/Equipment/UI/EquipmentLayouts.h"

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"
#include "Gameplay/Equipment/UI/EquipmentCardDrawer.h"
#include "Gameplay/Equipment/UI/EquipmentPopups.h"
#include "Gameplay/Equipment/UI/EquipmentUpgradeAnimationsView.h"
#include "Gameplay/Equipment/UI/EquipmentUpgradePopup.h"
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "Utils/Animations/StateEventsTrigger.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Equipment::UI {

namespace {

using Engine::Transform;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;
using Type = Engine::AnimatorControllerParameterType;

// The drawer and its one Image sit on the same child, so moving or hiding that child takes both
// along.
Core::UI::Drawers::SpriteDrawer* Icon(Transform* parent, const std::string& name) {
    auto* drawer = ChildWith<Core::UI::Drawers::SpriteDrawer>(parent, name);
    drawer->images = {drawer->GetGameObject()->AddComponent<Engine::Image>()};
    return drawer;
}

// The card's parts, on an object that already holds the card.
void CardParts(EquipmentCardDrawer& card) {
    card.levelText = ChildWith<Engine::Text>(Under(card), "Level");
    card.nameLocalize = LocalizedLabel(Under(card), "Name");
    card.equipmentIconDrawer = Icon(Under(card), "Icon");
    // The group object, not the inner SkillCard, is what hasSkillStateObjects holds, so switching
    // it takes the whole skill part of the card.
    auto* skill = Child(Under(card), "Skill");
    card.hasSkillStateObjects = {skill};
    card.skillDataDrawer = NewBattle::View::BattleHudLayouts::SkillCard(Under(skill), "SkillCard");
    // Use and upgrade hang under this group and go on and off with it. The info button below is
    // parented to the card itself and is not affected.
    auto* interactable = Child(Under(card), "Interactable");
    card.interactableObjects = {interactable};
    card.useButtons = {Button(Under(interactable), "UseButton")};
    card.upgradeButtons = {Button(Under(interactable), "UpgradeButton")};
    card.infoButtons = {Button(Under(card), "InfoButton")};
    card.selectedObjects = {Child(Under(card), "Selected")};
    // Both price marks are children of this object, so hiding it at the maximum level hides them
    // too, whichever of the two was showing.
    auto* upgradable = Child(Under(card), "Upgradable");
    card.hideOnMaxLevelObjects = {upgradable};
    card.havePriceObjects = {Child(Under(upgradable), "HavePrice")};
    card.dontHavePriceObjects = {Child(Under(upgradable), "DontHavePrice")};
    card.showOnMaxLevelObjects = {Child(Under(card), "MaxLevel")};
    card.colorsPresetHandler =
        card.GetGameObject()->AddComponent<Utils::ValueChangers::ColorsPresetHandler>();
#if RV_DEVELOPER_COMMANDS
    // The two cheat fields are touched only under RV_DEVELOPER_COMMANDS; code that uses them needs
    // the same guard.
    card.cheatAddButton = Button(Under(card), "CheatAddButton");
    card.cheatRemoveButton = Button(Under(card), "CheatRemoveButton");
#endif
}

// Lets the helpers and popup functions here build a card the same way outside callers do, through
// the public function.
EquipmentCardDrawer* CardOn(Transform* parent, const std::string& name) {
    return EquipmentLayouts::Card(parent, name);
}

// Item builder in the form List takes: a parent in, the finished object out. The cards list and
// the database list share it, so a change to the card reaches both.
Engine::GameObject* CardPrefab(Transform* parent) {
    return CardOn(parent, "EquipmentCard")->GetGameObject();
}

// Item builder for the categories list. The tab is a selector on the outer object and a config
// drawer on its "Category" child, joined through _drawer.
Engine::GameObject* CategoryTabPrefab(Transform* parent) {
    auto* object = Child(parent, "CategoryTab");
    // Adding the selector to an inactive object keeps it from waking before its drawer, buttons
    // and state objects are set. The matching SetActive(true) has to stay last.
    object->SetActive(false);
    auto* tab = object->AddComponent<EquipmentCategoryUISelector>();
    auto* drawer = ChildWith<EquipmentCategoryClientConfigDrawer>(Under(*tab), "Category");
    drawer->iconDrawer = Icon(Under(*drawer), "Icon");
    tab->_drawer = drawer;
    tab->_buttons = {Button(Under(*tab), "SelectButton")};
    tab->_selectedStateElements = {Child(Under(*tab), "Selected")};
    tab->_unSelectedStateElements = {Child(Under(*tab), "Unselected")};
    object->SetActive(true);
    return object;
}

// A scroll area whose content is the list's container.
Engine::ScrollRect* ScrollOf(Core::UI::Drawers::UICollectionDrawer& list,
                             Engine::Ref<Engine::RectTransform>& content) {
    auto* scroll = list.GetGameObject()->AddComponent<Engine::ScrollRect>();
    // The scroll moves the list's container while the list's own rect is the window onto it. The
    // same container rect is also written to the caller's content reference, so the view and the
    // scroll area work on one object.
    auto* rect = list.ContainerRect();
    scroll->SetContent(rect);
    scroll->SetViewport(RectOf(list.GetGameObject()));
    content = rect;
    return scroll;
}

}  // namespace

// Returns the card component rather than its object, already switched on. The parts go in between
// the two SetActive calls, so the card never wakes half filled.
EquipmentCardDrawer* EquipmentLayouts::Card(Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    object->SetActive(false);
    auto* card = object->AddComponent<EquipmentCardDrawer>();
    CardParts(*card);
    object->SetActive(true);
    return card;
}

// The names here are matched as plain strings: Update reads the two Visible parameters, and
// OnEnable and Update enter the states by full path. Renaming one means changing it in both
// places. The triggers go on "Shown" and on the Success and Fail machines, not on the single
// Process states.
void ScriptedEquipmentUpgradeAnimator::BuildController(Engine::Animator& animator) {
    animator.AddParameter("SuccessVisible", Type::Bool);
    animator.AddParameter("FailVisible", Type::Bool);
    animator.AddParameter("FailAnimationIndex", Type::Int);
    animator.AddState("Base Layer.Show");
    animator.AddState("Base Layer.Shown");
    animator.AddState("Base Layer.Success.EquipmentUpgrade_Success-Process");
    animator.AddState("Base Layer.Success.EquipmentUpgrade_Success-Shown");
    animator.AddState("Base Layer.Fail.EquipmentUpgrade_Fail-Process");
    animator.AddState("Base Layer.Fail.EquipmentUpgrade_Fail-Shown");
    animator.AddBehaviour<Utils::Animations::StateEventsTrigger>("Base Layer.Shown");
    animator.AddBehaviour<Utils::Animations::StateEventsTrigger>("Base Layer.Success");
    animator.AddBehaviour<Utils::Animations::StateEventsTrigger>("Base Layer.Fail");
}

// _current is the script's own record of where it is, and Update decides by it. It is set even
// when the animator is gone, so the two can differ only in that case.
void ScriptedEquipmentUpgradeAnimator::Enter(const std::string& state) {
    if (auto* live = animator.Get()) live->Play(state);
    _current = state;
}

void ScriptedEquipmentUpgradeAnimator::OnEnable() {
    // Each opening plays the show clip again.
    Enter("Base Layer.Show");
    // A non-empty _next means a clip is running and _frames counts down to that state. Setting
    // both here also drops whatever step was pending when the object was last disabled.
    _next = "Base Layer.Shown";
    _frames = clipFrames;
}

void ScriptedEquipmentUpgradeAnimator::Update() {
    auto* live = animator.Get();
    // Without an animator the countdown stands still instead of running out.
    if (live == nullptr) return;
    if (!_next.empty()) {
        // With clipFrames 2, the first Update takes _frames to 1 and returns, and the second takes
        // it to 0 and enters _next. A clipFrames of 1 or less moves on at the first Update.
        if (--_frames > 0) return;
        // The exchange empties _next as it hands the name over, which marks the state as settled.
        // The parameters are looked at from the following Update on.
        Enter(std::exchange(_next, std::string()));
        return;
    }
    // Enters the process state at once and queues its shown state, so a result takes clipFrames
    // updates to settle.
    auto start = [&](const char* process, const char* shown) {
        Enter(process);
        _next = shown;
        _frames = clipFrames;
    };
    if (_current == "Base Layer.Shown") {
        // Success is tested first and wins if both flags are set. With neither set, the popup
        // stays in "Shown" and this check repeats each frame.
        if (live->GetBool("SuccessVisible"))
            start("Base Layer.Success.EquipmentUpgrade_Success-Process",
                  "Base Layer.Success.EquipmentUpgrade_Success-Shown");
        else if (live->GetBool("FailVisible"))
            start("Base Layer.Fail.EquipmentUpgrade_Fail-Process",
                  "Base Layer.Fail.EquipmentUpgrade_Fail-Shown");
    } else if ((_current == "Base Layer.Success.EquipmentUpgrade_Success-Shown" &&
                !live->GetBool("SuccessVisible")) ||
               (_current == "Base Layer.Fail.EquipmentUpgrade_Fail-Shown" && !live->GetBool("FailVisible"))) {
        // Leaving a result queues "Shown" but enters nothing yet, so the result state stays
        // current for clipFrames updates. A flag raised again in that time is not seen until
        // "Shown" has been entered; then it starts the process anew.
        _next = "Base Layer.Shown";
        _frames = clipFrames;
    }
}

// Tabs and cards are two separate lists, each with its own scroll area. ScrollOf fills the view's
// content field as well as returning the scroll.
void EquipmentLayouts::EquipmentPopup(EquipmentPopupView& view) {
    view.titleText = LocalizedLabel(Under(view), "Title");
    auto* categories = List(Under(view), "Categories", &CategoryTabPrefab);
    view.draftCategoriesDrawer = categories;
    view.categoriesScrollRect = ScrollOf(*categories, view.categoriesContent);
    auto* cards = List(Under(view), "Cards", &CardPrefab);
    view.draftCardsCollectionDrawer = cards;
    view.equipmentScrollRect = ScrollOf(*cards, view.equipmentContent);
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void EquipmentLayouts::EquipmentInfoPopup(EquipmentInfoPopupView& view) {
    view.equipmentCardDrawer = CardOn(Under(view), "Card");
    // The skill card and the technical text are both children of this group, so hiding skillGroup
    // removes them together.
    auto* skill = Child(Under(view), "SkillGroup");
    view.skillGroup = skill;
    view.skillDataDrawer = NewBattle::View::BattleHudLayouts::SkillCard(Under(skill), "SkillCard");
    view.technicalInfoLocalization = ChildWith<Engine::Text>(Under(skill), "TechnicalInfo");
    view.nameLocalization = LocalizedLabel(Under(view), "Name");
    view.narrativeLocalizations = LocalizedLabel(Under(view), "Narrative");
    view.categoryDrawer = Icon(Under(view), "Category");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

// A searchable card list with no ScrollOf call, unlike the main popup: the view gets only the
// list, the search field and a close button.
void EquipmentLayouts::EquipmentDatabasePopup(EquipmentDatabasePopupView& view) {
    view.equipmentsDrawer = List(Under(view), "Equipments", &CardPrefab);
    view.inputField = ChildWith<Engine::InputField>(Under(view), "Search");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void EquipmentLayouts::EquipmentUpgradePopup(EquipmentUpgradePopupView& view) {
    view.equipmentToUpgradeDrawer = CardOn(Under(view), "Current");
    view.upgradedEquipmentDrawer = CardOn(Under(view), "Next");
    auto* price = Child(Under(view), "Price");
    view.upgradePriceDrafts = {ChildWith<Engine::Text>(Under(price), "Drafts")};
    view.upgradePriceGloryFragments = {ChildWith<Engine::Text>(Under(price), "GloryFragments")};
    auto* have = Child(Under(view), "HavePrice");
    auto* lack = Child(Under(view), "DontHavePrice");
    view.havePriceObjects = {have};
    view.dontHavePriceObjects = {lack};
    // Each price group carries a button of its own with the same name, and both go into one list.
    // Whichever group is visible thus offers a button, and both lead to the view's same upgrade
    // handling.
    view.upgradeButtons = {Button(Under(have), "UpgradeButton"), Button(Under(lack), "UpgradeButton")};
    auto* chance = LocalizedLabel(Under(view), "Chance");
    // The label's text is only the placeholder, set as a literal rather than a key. The same label
    // is handed over as the parameter target.
    chance->SetLiteral("{[value]}");
    view.chanceLocalizationParams = {chance};
    view.faqButton = Button(Under(view), "FaqButton");
    view.getTalismanButton = Button(Under(view), "GetTalismanButton");
    view.useTalismanToggle = ChildWith<Engine::Toggle>(Under(view), "UseTalisman");

    auto* animations = ChildWith<EquipmentUpgradeAnimationsView>(Under(view), "Animations");
    auto* animator = view.GetGameObject()->AddComponent<Engine::Animator>();
    ScriptedEquipmentUpgradeAnimator::BuildController(*animator);
    // The animator is assigned right after the component is added. OnEnable must come later than
    // this, or its first Play has no animator to reach.
    view.GetGameObject()->AddComponent<ScriptedEquipmentUpgradeAnimator>()->animator = animator;
    // The animations view and the script share this one animator: parameters set on it are what
    // the script's Update answers.
    animations->animator = animator;
    // These two cards are separate from "Current" and "Next" above, so the animation can be drawn
    // without disturbing the popup's own pair.
    animations->equipmentToUpgradeDrawer = CardOn(Under(*animations), "Before");
    animations->upgradedEquipmentDrawer = CardOn(Under(*animations), "After");
    animations->successText = ChildWith<Engine::Text>(Under(*animations), "SuccessTitle");
    animations->percentsText = ChildWith<Engine::Text>(Under(*animations), "Percents");
    animations->successAnimationData = {100, 1.0f};
    animations->percentsAnimationsData = {{25, 1.0f}, {50, 1.0f}, {75, 1.0f}, {90, 1.0f}};
    view.equipmentUpgradeAnimationsView = animations;
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void EquipmentLayouts::EquipmentUpgradeFAQPopup(EquipmentUpgradeFAQPopupView& view) {
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

// Takes the base CategorySlot, so slot types other than EquipmentSlot can use it with their own
// texts. It does not switch the object off itself; Slot does that around the call.
void EquipmentLayouts::SlotParts(CategorySlot& slot, const std::string& category,
                                 const std::string& lockedKey, const std::string& notFoundKey) {
    slot.equipmentCategory = category;
    slot.lockObjects = {Child(Under(slot), "Lock")};
    slot.iconImage = ChildWith<Engine::Image>(Under(slot), "Icon");
    // The button is on the slot's own object, not on a child as the card buttons are.
    slot.button = slot.GetGameObject()->AddComponent<Engine::Button>();
    // Locked is an opaque dark grey, available is white at 60 percent opacity and equipped is full
    // white.
    slot.lockedColor = {0.4f, 0.4f, 0.4f, 1.0f};
    slot.availableColor = {1.0f, 1.0f, 1.0f, 0.6f};
    slot.equippedColor = {1.0f, 1.0f, 1.0f, 1.0f};
    slot.lockedKey = lockedKey;
    slot.notFoundKey = notFoundKey;
}

// The category goes into the object's name, so a category "ring" gives "EquipmentSlot_ring" and
// slots of different categories stay distinct under one parent.
EquipmentSlot* EquipmentLayouts::Slot(Transform* parent, const std::string& category) {
    auto* object = Child(parent, "EquipmentSlot_" + category);
    object->SetActive(false);
    auto* slot = object->AddComponent<EquipmentSlot>();
    SlotParts(*slot, category, "equipment/slot_locked", "equipment/slot_not_found");
    object->SetActive(true);
    return slot;
}

}  // namespace Gameplay::Equipment::UI
