/*
 * Draws one equipment piece and passes its button presses on. OnBind fetches the config and the
 * services, Draw fills in the level, name, icon, skill and colours, and ApplyStateObjects switches
 * the groups that depend on _interactable, the maximum level and the upgrade price. Subscribe ties
 * the buttons and the piece's values back to these steps: a new level redraws the card, while a
 * changed currency count only reapplies the groups. The owner binds the card and then calls
 * Initialize, which stores the handlers; before that _interactable is false, and use and upgrade
 * presses do nothing.
 */
#include "Gameplay/Equipment/UI/EquipmentCardDrawer.h"

#include <exception>
#include <utility>

#include "Core/App.h"
#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Gameplay/Equipment/Configuration/EquipmentModuleConfig.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Equipment/UI/EquipmentPopups.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Inventory/InventoryModel.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Utils/NumbersUtils.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Equipment::UI {

namespace {

void SetAllActive(const EquipmentCardDrawer::Objects& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

// Adds or removes one action on a whole button list, skipping empty references. The action comes
// by reference so that Subscribe and Unsubscribe hand over the same member object.
void SetButtonsListener(const std::vector<Engine::Ref<Engine::Button>>& buttons, Engine::Action<>& action,
                        bool add) {
    for (const auto& button : buttons) {
        auto* live = button.Get();
        if (live == nullptr) continue;
        if (add)
            live->OnClick().AddListener(action);
        else
            live->OnClick().RemoveListener(action);
    }
}

}  // namespace

// Returns the term that Draw passes to SetTerm, not a finished display text.
std::string EquipmentCardDrawer::NameTerm(const EquipmentData& equipment) {
    return equipment.Config().Name;
}

std::int32_t EquipmentCardDrawer::LevelOf(const EquipmentData& equipment) {
    return equipment.Level.Value();
}

void EquipmentCardDrawer::Initialize(Handler onUseClicked, Handler onUpgradeClicked, bool /*canCheatAdd*/,
                                     bool /*canCheatRemove*/, bool interactable) {
    _onUseClicked = std::move(onUseClicked);
    _onUpgradeClicked = std::move(onUpgradeClicked);
    _interactable = interactable;
#if RV_DEVELOPER_COMMANDS
    if (auto* button = cheatAddButton.Get()) button->GetGameObject()->SetActive(false);
    if (auto* button = cheatRemoveButton.Get()) button->GetGameObject()->SetActive(false);
#endif
    // The groups depend on _interactable, so they are applied again here; what an earlier Draw set
    // was based on the old value.
    ApplyStateObjects();
}

void EquipmentCardDrawer::OnBind(const EquipmentPtr& /*target*/) {
    auto global = Core::App::GlobalConfig();
    // A missing config or service leaves a null pointer, and the later steps test for it: no
    // config means no level colours, no manager or player info means the price counts as not held.
    _equipmentModuleConfig =
        global ? global->GetConfigOfType<Configuration::EquipmentModuleConfig>() : nullptr;
    _equipmentManager = GameplayFlow::TryGameplayService<IEquipmentManager>();
    _playerInfo = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
}

void EquipmentCardDrawer::Draw(const EquipmentPtr& target) {
    if (!target) return;
    const auto level = target->Level.Value();
    // Level 4, for example, shows as "IV".
    if (auto* text = levelText.Get()) text->SetText(Utils::NumbersUtils::ToRoman(level));
    if (auto* name = nameLocalize.Get()) name->SetTerm(target->Config().Name);
    if (auto* icon = equipmentIconDrawer.Get())
        icon->Bind(EquipmentIconSprite("EquipmentCardDrawer", target->Icon()));
    const auto skill = target->EquipmentSkill();
    // Without a skill these groups go off and the skill drawer is left as it was; with one, the
    // drawer is cleared before it is bound again.
    SetAllActive(hasSkillStateObjects, skill != nullptr);
    if (auto* drawer = skillDataDrawer.Get(); drawer && skill) {
        drawer->Clear();
        drawer->Bind(skill);
    }
    // A level without a visual draws in the card's own colours.
    if (const auto* visual =
            _equipmentModuleConfig ? _equipmentModuleConfig->TryGetEquipmentLevelVisual(level) : nullptr)
        if (auto* handler = colorsPresetHandler.Get(); handler && visual->ColorsPreset)
            handler->ApplyValues(*visual->ColorsPreset);
    OnActiveValueChanged(target->IsActive.Value());
    ApplyStateObjects();
}

void EquipmentCardDrawer::ApplyStateObjects() {
    const auto target = Target();
    if (target) {
        const bool maxLevel = target->IsMaxLevel();
        // At the maximum level there is no next price to check, so both price groups keep their
        // last state and only the two maximum level groups change.
        if (!maxLevel) {
            bool havePrice = false;
            if (_equipmentManager && _playerInfo)
                havePrice = _playerInfo->Inventory().ContainsItems(
                    _equipmentManager->GetUpgradePriceByLevel(target->Level.Value()));
            // At most one price group is on. An interactable card whose price is held gives true
            // and false, one whose price is missing gives false and true, and a card that is not
            // interactable gives false for both.
            SetAllActive(havePriceObjects, _interactable && havePrice);
            SetAllActive(dontHavePriceObjects, _interactable && !havePrice);
        }
        SetAllActive(hideOnMaxLevelObjects, !maxLevel);
        SetAllActive(showOnMaxLevelObjects, maxLevel);
    }
    SetAllActive(interactableObjects, _interactable);
}

void EquipmentCardDrawer::Subscribe(const EquipmentPtr& target) {
    SetButtonsListener(useButtons, _use, true);
    SetButtonsListener(upgradeButtons, _upgrade, true);
#if RV_DEVELOPER_COMMANDS
    if (auto* button = cheatAddButton.Get()) button->OnClick().AddListener(_cheatAdd);
    if (auto* button = cheatRemoveButton.Get()) button->OnClick().AddListener(_cheatRemove);
#endif
    SetButtonsListener(infoButtons, _info, true);
    // The buttons work even when reactivity is off or there is no piece; only the data
    // subscriptions are skipped. The flag is read here, so changing it later has no effect until
    // the next Subscribe.
    if (!isReactivityEnabled || !target) return;
    _reactions.push_back(target->IsActive.OnValueChanged.Subscribe(
        [this](const bool& active) { OnActiveValueChanged(active); }));
    _reactions.push_back(target->Level.OnValueChanged.Subscribe(
        [this](const std::int32_t& level) { OnLevelValueChanged(level); }));
    // Uses the manager that OnBind stored, so OnBind has to run first. Each upgrade currency is
    // watched because a change in any of them can turn the price from held to missing or back.
    if (_equipmentManager)
        for (const auto& currency : _equipmentManager->UpgradeEquipmentCurrency())
            if (currency)
                _reactions.push_back(currency->OnCountChanged.Subscribe(
                    [this](std::int32_t count) { onCurrencyCountChanged(count); }));
}

// Mirrors Subscribe: a listener added there must be removed here with the same action, or presses
// would still reach this card. The reactions capture this and are dropped along with them.
void EquipmentCardDrawer::Unsubscribe(const EquipmentPtr& /*target*/) {
    SetButtonsListener(useButtons, _use, false);
    SetButtonsListener(upgradeButtons, _upgrade, false);
#if RV_DEVELOPER_COMMANDS
    if (auto* button = cheatAddButton.Get()) button->OnClick().RemoveListener(_cheatAdd);
    if (auto* button = cheatRemoveButton.Get()) button->OnClick().RemoveListener(_cheatRemove);
#endif
    SetButtonsListener(infoButtons, _info, false);
    _reactions.clear();
}

void EquipmentCardDrawer::OnActiveValueChanged(bool isActive) {
    SetAllActive(selectedObjects, isActive);
}

// A full redraw is needed because the numeral, the level colours, the price and the maximum level
// state all follow from the level.
void EquipmentCardDrawer::OnLevelValueChanged(std::int32_t /*level*/) {
    Redraw();
}

// The new count is not used; ApplyStateObjects asks the inventory about the whole price again.
void EquipmentCardDrawer::onCurrencyCountChanged(std::int32_t /*count*/) {
    ApplyStateObjects();
}

void EquipmentCardDrawer::OnUseButtonClicked() {
    // The local pointer keeps the piece alive while the handler runs, even if the handler binds
    // this card to another piece.
    auto target = Target();
    if (_interactable && _onUseClicked && target) _onUseClicked(target);
}

void EquipmentCardDrawer::OnUpgradeButtonClicked() {
    auto target = Target();
    if (_interactable && _onUpgradeClicked && target) _onUpgradeClicked(target);
}

void EquipmentCardDrawer::OnInfoButtonClicked() {
    auto target = Target();
    if (target && _equipmentManager) _equipmentManager->OpenEquipmentInfoPopup(target, _interactable);
}

#if RV_DEVELOPER_COMMANDS
void EquipmentCardDrawer::OnCheatAddButtonClick() {
    auto target = Target();
    if (target && _equipmentManager) _equipmentManager->CheatAddEquipment(target->CurrentIdLevel()).Forget();
}

void EquipmentCardDrawer::OnCheatRemoveButtonClick() {
    auto target = Target();
    // Removal works by the piece's own id, so a piece without one is passed over, while adding
    // works from CurrentIdLevel and needs no such check.
    if (target && _equipmentManager && target->HasId())
        _equipmentManager->CheatRemoveEquipment(target->Id()).Forget();
}
#endif

}  // namespace Gameplay::Equipment::UI
