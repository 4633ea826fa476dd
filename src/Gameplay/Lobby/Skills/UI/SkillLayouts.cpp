/*
 * Builds the child objects of the skill popups and widgets in code and stores them in the fields
 * that views and drawers read later. A builder takes a view or a parent transform, creates named
 * children through the LayoutBuilders helpers and assigns the results. Skill cards come from
 * BattleHudLayouts::SkillCard. No skill data is bound here: for the views in SkillPopups.cpp, Draw
 * later fills the texts and switches the state objects, and the subscribe methods attach the
 * handlers. Those methods test widgets for null, so a field left unset here shows nothing instead
 * of failing.
 */
#include "Gameplay/Lobby/Skills/UI/SkillLayouts.h"

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Gameplay/Items/View/InventoryItemPairDrawer.h"
#include "Gameplay/Lobby/Skills/UI/OpenSkillsButton.h"
#include "Gameplay/Lobby/Skills/UI/SkillDrawers.h"
#include "Gameplay/Lobby/Skills/UI/SkillPopups.h"
#if RV_DEVELOPER_COMMANDS
#include "Gameplay/Lobby/Skills/UI/SkillDebugDataPopup.h"
#endif
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Lobby::Skills::UI {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

// Builds one entry of the database list; SkillsDatabase passes this function to List as the
// builder of its items. It returns the object, not the drawer.
Engine::GameObject* SkillCard(Engine::Transform* parent) {
    auto* object = Child(parent, "DeckSkill");
    // The object stays inactive while the drawer is added and wired, so whatever the drawer does
    // on becoming active finds its card and button already set. Activating it earlier would lose
    // that order.
    object->SetActive(false);
    auto* card = object->AddComponent<DeckSkillDrawer>();
    card->skillDataDrawer = NewBattle::View::BattleHudLayouts::SkillCard(Under(*card), "SkillCard");
    card->selectButton = Button(Under(*card), "SelectButton");
    object->SetActive(true);
    return object;
}

}  // namespace

// Leaves selectButton unset, unlike the list entry above. DeckSkillDrawer checks the button for
// null when subscribing, so this card draws its skill but does not react to a click.
DeckSkillDrawer* SkillLayouts::SkillNameCard(Engine::Transform* parent) {
    auto* card = ChildWith<DeckSkillDrawer>(parent, "Skill");
    card->skillDataDrawer = NewBattle::View::BattleHudLayouts::SkillCard(Under(*card), "SkillCard");
    return card;
}

OpenSkillsButton* SkillLayouts::SkillsButton(Engine::Transform* parent) {
    auto* object = Child(parent, "SkillsButton");
    // Inactive until both fields are set, for the same reason as in SkillCard: the component must
    // not become active half wired.
    object->SetActive(false);
    auto* button = object->AddComponent<OpenSkillsButton>();
    auto* look = Child(Under(object), "Button");
    button->button = look->AddComponent<Engine::Button>();
    // The same child serves as the click target and as the object to show or hide. The component
    // itself sits on the parent, so hiding the child leaves the component's own object active.
    button->skillButtonObject = look;
    object->SetActive(true);
    return button;
}

void SkillLayouts::SkillsDatabase(SkillsDatabasePopupView& view) {
    view.skillCollectionDrawer = List(Under(view), "Skills", &SkillCard);
    // SkillsDatabasePopupView::RefreshList reads its filter text from this field.
    view.inputField = ChildWith<Engine::InputField>(Under(view), "Search");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void SkillLayouts::SkillRequired(SkillRequiredPopupView& view) {
    view.skillDataDrawer = NewBattle::View::BattleHudLayouts::SkillCard(Under(view), "SkillCard");
    // The two state objects are alternatives. Draw sets them from HasSkill with opposite values,
    // so content placed under one is hidden while the other shows.
    view.hasNoSkillStateObjects = {Child(Under(view), "HasNoSkill")};
    view.hasSkillStateObjects = {Child(Under(view), "HasSkill")};
    view.confirmButton = Button(Under(view), "ConfirmButton");
    // Its state is read when the confirm button is clicked, and OnEnable clears it, so a tick does
    // not carry over to the next time the popup is enabled.
    view.showAgainToggle = ChildWith<Engine::Toggle>(Under(view), "DontShowAgain");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void SkillLayouts::SkillReward(SkillRewardPopupView& view) {
    view.skillDataDrawer = NewBattle::View::BattleHudLayouts::SkillCard(Under(view), "SkillCard");
    view.animator = view.GetGameObject()->AddComponent<Engine::Animator>();
    // The parameter name must match the one that SkillRewardPopupView::OnShow passes to SetBool,
    // and the type must stay Bool.
    view.animator->AddParameter("isForceComplete", Engine::AnimatorControllerParameterType::Bool);
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void SkillLayouts::SkillsFAQ(SkillsFAQPopupView& view) {
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

// Builds the info popup from the top down: card, texts and tags first, then the merge panel with
// its counter, button and notice. The panel's parts are created under the panel object, so they
// move and hide with it.
void SkillLayouts::SkillInfo(SkillInfoPopupView& view) {
    view.skillDataDrawer = NewBattle::View::BattleHudLayouts::SkillCard(Under(view), "SkillCard");
    view.technicalInfoLocalization = ChildWith<Engine::Text>(Under(view), "TechnicalInfo");
    auto* rarity = ChildWith<SkillRarityTagView>(Under(view), "RarityTag");
    rarity->localize = LocalizedLabel(Under(*rarity), "Label");
    rarity->colorsPresetHandler =
        rarity->GetGameObject()->AddComponent<::Utils::ValueChangers::ColorsPresetHandler>();
    view.rarityTag = rarity;
    auto* type = ChildWith<SkillTypeTagView>(Under(view), "TypeTag");
    type->localize = LocalizedLabel(Under(*type), "Label");
    view.typeTag = type;
    // There are two name labels because Draw picks between them: the localized one takes the term
    // of a normal skill, while the plain text receives the static id when the skill has a stand-by
    // visual.
    view.nameLocalization = LocalizedLabel(Under(view), "Name");
    view.nameText = ChildWith<Engine::Text>(Under(view), "NameText");
    view.narrativeLocalizations = LocalizedLabel(Under(view), "Narrative");
    view.faqButton = Button(Under(view), "FaqButton");
    auto* panel = ChildWith<MergePanelView>(Under(view), "MergePanel");
    auto* object = panel->GetGameObject();
    // These five groups are switched by MergePanelView::Draw. At the maximum level it shows the
    // MaxLevel group and hides the other four; below it, one of each Available and Unavailable,
    // EnoughSkills and NotEnoughSkills pair is shown.
    panel->availableMergeObjects = {Child(Under(object), "Available")};
    panel->unavailableMergeObjects = {Child(Under(object), "Unavailable")};
    panel->enoughSkillsObjects = {Child(Under(object), "EnoughSkills")};
    panel->notEnoughSkillsObjects = {Child(Under(object), "NotEnoughSkills")};
    panel->maxLevelState = {Child(Under(object), "MaxLevel")};
    // Current and Total are the texts the counter writes when its separate flag is set. The single
    // text and the progress bar are left unset, and Show skips them when null.
    auto* progress = ChildWith<CurrentOfTotalCounterView>(Under(object), "Copies");
    progress->currentText = ChildWith<Engine::Text>(Under(*progress), "Current");
    progress->totalText = ChildWith<Engine::Text>(Under(*progress), "Total");
    panel->progressViews = {progress};
    auto* merge = Button(Under(object), "MergeButton");
    panel->mergeButtons = {merge};
    panel->mergePrices = {ChildWith<Engine::Text>(Under(*merge), "Price")};
    auto* level = LocalizedLabel(Under(object), "Level");
    // The placeholder name has to stay "lvl", because MergePanelView::Draw fills it through
    // SetParameterValue with that name.
    level->SetLiteral("{[lvl]}");
    panel->localizationParamsManagers = {level};
    auto* notice = ChildWith<CannotUpgradeSkillNotification>(Under(object), "CannotUpgradeNotice");
    notice->noticeContainer = RectOf(Child(Under(*notice), "Container"));
    // Show lights one of these two reasons and hides the other, so each needs its own object.
    notice->notEnoughGloryFragments = {Child(Under(*notice), "NotEnoughGlory")};
    notice->notEnoughSkills = {Child(Under(*notice), "NotEnoughSkills")};
    panel->cannotUpgradeSkillNotification = notice;
    view.mergePanelView = panel;
    view.closeButtons = {Button(Under(view), "CloseButton")};
#if RV_DEVELOPER_COMMANDS
    view.debugButton = Button(Under(view), "DebugButton");
#endif
}

#if RV_DEVELOPER_COMMANDS
void SkillLayouts::SkillDebugData(SkillDebugDataPopupView& view) {
    auto* drawer = ChildWith<SkillDataDebugDrawer>(Under(view), "SkillData");
    // Creates a text under the drawer, with the given name as the object's name. The drawer
    // pointer is captured by value, so the lambda holds no reference to the local variable.
    const auto label = [drawer](const char* name) { return ChildWith<Engine::Text>(Under(*drawer), name); };
    drawer->skillId = label("SkillId");
    drawer->rarity = label("Rarity");
    drawer->physicalDamage = label("PhysicalDamage");
    drawer->priority = label("Priority");
    drawer->manaCost = label("ManaCost");
    drawer->cooldown = label("Cooldown");
    drawer->deckType = label("DeckType");
    drawer->tempDefenceChange = label("TempDefenceChange");
    drawer->defenceChange = label("DefenceChange");
    drawer->defenceIgnore = label("DefenceIgnore");
    drawer->defenceDamage = label("DefenceDamage");
    drawer->lifestealMultiplier = label("LifestealMultiplier");
    drawer->speedModifier = label("SpeedModifier");
    drawer->defenceModifier = label("DefenceModifier");
    drawer->damageModifier = label("DamageModifier");
    drawer->stunModifier = label("StunModifier");
    drawer->tickDamage = label("TickDamage");
    drawer->lostControl = label("LostControl");
    drawer->clan = label("Clan");
    drawer->sect = label("Sect");
    view.skillDataDebugDrawer = drawer;
    view.addButton = Button(Under(view), "AddButton");
    view.removeButton = Button(Under(view), "RemoveButton");
    view.countToAdd = ::UI::uGUIManager::LayoutBuilders::TextField(Under(view), "CountToAdd");
    view.countText = ChildWith<Engine::Text>(Under(view), "CountText");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}
#endif

void SkillLayouts::SkillsMerge(SkillsMergePopupView& view) {
    // Both sides have the same structure, so one loop builds them. The assignment at the end picks
    // the view's field by comparing through std::string, because comparing two char pointers would
    // compare addresses, not text.
    for (const char* side : {"From", "To"}) {
        auto* entry = ChildWith<DeckSkillCountPairDrawer>(Under(view), side);
        entry->deckSkillDrawer = NewBattle::View::BattleHudLayouts::SkillCard(Under(*entry), "SkillCard");
        entry->countText = ChildWith<Engine::Text>(Under(*entry), "Count");
        (std::string(side) == "From" ? view.fromSkillDrawer : view.toSkillDrawer) = entry;
    }
    auto* merge = Button(Under(view), "MergeButton");
    view.mergeButton = merge;
    // The price hangs under the merge button, so it is shown and hidden together with it.
    auto* price = ChildWith<Items::View::InventoryItemPairDrawer>(Under(*merge), "Price");
    price->_countText = ChildWith<Engine::Text>(Under(*price), "Count");
    price->_icon = ChildWith<Engine::Image>(Under(*price), "Icon");
    view.mergePrice = price;
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Lobby::Skills::UI
