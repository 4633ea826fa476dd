/*
 * Builds the child objects of the power popup, the result popup and the lobby's upgrade button,
 * and stores them in the view fields that the drawing code reads later. Small helpers make the
 * repeated pieces: a level label, a bonus row, a bonus group and the two cards from which the
 * path's lists are made. Nothing here shows live values; those arrive when the views draw.
 * Animator and text parameters are tied to the drawing code by plain strings, so a name changed on
 * one side has to change on the other.
 */
#include "Gameplay/Lobby/Power/UI/PowerLayouts.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Items/View/GloryFragmentsDrawer.h"
#include "Gameplay/Lobby/Power/UI/PowerPopup.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Player::Power::UI {

namespace {

using Engine::Transform;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;
using Type = Engine::AnimatorControllerParameterType;

// Adds an animator with one Bool parameter for each name. The names have to be those that the
// card's ShowAnimation passes to SetBool.
Engine::Animator* BoolAnimator(Engine::GameObject* object, std::initializer_list<const char*> names) {
    auto* animator = object->AddComponent<Engine::Animator>();
    for (const char* name : names) animator->AddParameter(name, Type::Bool);
    return animator;
}

// The number of a level, filled in as the text's "power" parameter.
Engine::Localize* PowerLabel(Transform* parent, const std::string& name) {
    auto* text = LocalizedLabel(parent, name);
    text->SetLiteral("{[power]}");
    return text;
}

// Makes one bonus row. The key is stored and not a finished text, because SetValue translates it
// when drawing and formats the gained amount into the result.
PowerUpgradedReceivedItemView* Bonus(Transform* parent, const std::string& name, const std::string& key) {
    auto* item = ChildWith<PowerUpgradedReceivedItemView>(parent, name);
    item->localizationKey = key;
    item->text = ChildWith<Engine::Text>(Under(*item), "Text");
    return item;
}

// Used by the level cards and by the result popup alike. The five rows sit under one group object,
// which ShowBonuses switches off when no row has a gain, hiding them all at once.
PowerUpgradeBonusesView* Bonuses(Transform* parent) {
    auto* view = ChildWith<PowerUpgradeBonusesView>(parent, "Bonuses");
    auto* group = Child(Under(*view), "ReceivedRewards");
    view->receivedRewardsGroupObjects = {group};
    view->alliances = Bonus(Under(group), "Alliances", "power/bonus_alliances");
    view->strategySlotsPve = Bonus(Under(group), "StrategySlotsPve", "power/bonus_strategy_slots_pve");
    view->strategySlotsPvp = Bonus(Under(group), "StrategySlotsPvp", "power/bonus_strategy_slots_pvp");
    view->strategySpeed = Bonus(Under(group), "StrategySpeed", "power/bonus_strategy_speed");
    view->strategyMana = Bonus(Under(group), "StrategyMana", "power/bonus_strategy_mana");
    return view;
}

Engine::GameObject* LevelCard(Transform* parent) {
    auto* object = Child(parent, "PowerLevel");
    // Inactive while the component's fields are filled, so that it wakes at the SetActive(true)
    // below with its references already in place.
    object->SetActive(false);
    auto* level = object->AddComponent<PowerPathLevelDrawer>();
    level->levelTexts = {ChildWith<Engine::Text>(Under(*level), "Level")};
    level->locationParamsManager = LocalizedLabel(Under(*level), "LocationIncomplete");
    level->powerParamsManager = {PowerLabel(Under(*level), "Power")};
    level->bonusesView = Bonuses(Under(*level));
    level->animator =
        BoolAnimator(object, {"isAvailable", "isCompleted", "isIncompleted", "isComingSoon", "force"});
    object->SetActive(true);
    return object;
}

Engine::GameObject* SegmentCard(Transform* parent) {
    auto* object = Child(parent, "PowerSegment");
    // Inactive during setup for the same reason as the level card. Four of the flags stand for one
    // segment state each, with isEnd for Final and isLocked for Unavailable; force is set when the
    // current level's animation was already seen.
    object->SetActive(false);
    auto* segment = object->AddComponent<PowerPathSegmentView>();
    segment->animator = BoolAnimator(object, {"isAvailable", "isLocked", "isCompleted", "isEnd", "force"});
    object->SetActive(true);
    return object;
}

}  // namespace

void PowerLayouts::PowerPopup(PowerPopupView& view) {
    auto* path = ChildWith<PowerPathDrawer>(Under(view), "Path");
    // The list receives the function that makes a card. The data comes later, when
    // DrawPathFromPoint binds it.
    path->pathSegmentsDrawer = List(Under(*path), "Segments", &SegmentCard);
    path->pathLevelsDrawer = List(Under(*path), "Levels", &LevelCard);
    view.powerPathDrawer = path;
    auto* area = Child(Under(view), "UpgradeArea");
    view.upgradeToPowerLocalizationParams = {PowerLabel(Under(area), "UpgradeTo")};
    auto* can = Child(Under(area), "CanUpgrade");
    auto* cannot = Child(Under(area), "CannotUpgrade");
    // Draw shows one of these two objects and hides the other, so whatever belongs to a single
    // state has to be a child of the matching one. The label, price and fragment bar are placed
    // beside them and stay visible in both.
    view.canUpgradeObjects = {can};
    view.cannotUpgradeObjects = {cannot};
    view.gloryFragmentsToUpgradeTexts = {ChildWith<Engine::Text>(Under(area), "Price")};
    // The fragments held against those the next level needs ("30/120") and its bar.
    auto* fragments = ChildWith<::Gameplay::Items::View::GloryFragmentsDrawer>(Under(area), "GloryFragments");
    fragments->currentProgressText = ChildWith<Engine::Text>(Under(*fragments), "Current");
    fragments->totalProgressText = ChildWith<Engine::Text>(Under(*fragments), "Total");
    fragments->formatedProgressText = ChildWith<Engine::Text>(Under(*fragments), "Progress");
    fragments->progressImage = ChildWith<Engine::Image>(Under(*fragments), "Fill");
    // One button under each state object, so that either state has something to press. Both lead
    // to UpgradePress, which shows a notice in place of upgrading when a condition isn't met.
    view.upgradeButtons = {Button(Under(can), "UpgradeButton"), Button(Under(cannot), "UpgradeButton")};
    auto* notice = ChildWith<CannotUpgradeNotification>(Under(view), "CannotUpgradeNotice");
    notice->noticeContainer = ::UI::uGUIManager::LayoutBuilders::RectOf(Child(Under(*notice), "Container"));
    // Show switches on exactly one of this object and the next, according to what the player
    // lacks.
    notice->notEnoughGloryObjects = {Child(Under(*notice), "NotEnoughGlory")};
    notice->notCompletedLocationObjects = {Child(Under(*notice), "NotCompletedLocation")};
    view.cannotUpgradeNotification = notice;
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void PowerLayouts::PowerUpgradedPopup(PowerUpgradedPopupView& view) {
    view.powerParamsManagers = {PowerLabel(Under(view), "Power")};
    // The same group as on a level card, filled here with the gain from the previous level to the
    // new one.
    view.powerUpgradeBonusesView = Bonuses(Under(view));
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

PowerUpgradeButton* PowerLayouts::UpgradeButton(Transform* parent) {
    auto* button = Button(parent, "PowerUpgradeButton");
    auto* object = button->GetGameObject();
    auto* upgrade = object->AddComponent<PowerUpgradeButton>();
    // ShowState switches between these two looks as the availability of an upgrade changes.
    upgrade->canUpgradeStateObjects = {Child(Under(object), "CanUpgrade")};
    upgrade->cannotUpgradeStateObjects = {Child(Under(object), "CannotUpgrade")};
    return upgrade;
}

}  // namespace Gameplay::Player::Power::UI
