/*
 * Shows or hides the button as the player's health changes and carries a press through to the
 * restore. OnEnable takes the player and the blood item that the later checks read, and subscribes
 * to health. Execute starts a coroutine that waits for the restore, then either plays the blood
 * counter animation or opens the helper popup.
 */
#include "Gameplay/Location/UI/RestoreHealthButton.h"

#include "Core/App.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Gameplay/BloodVisuals/IBloodFlowAnimationsService.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/HudServices.h"
#include "Gameplay/Location/UI/RestoreHealthPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Location::UI {

void RestoreHealthButton::OnEnable() {
    ActionButton::OnEnable();
    _healthChanged.Unsubscribe();
    _playerInfo = TryGameplayService<Player::PlayerInfo>();
    // The item is kept rather than its count, so BloodCount can read the count afresh before and
    // after a restore.
    _bloodItem = _playerInfo ? _playerInfo->Inventory().GetItemOrCreate(BloodItemId) : nullptr;
    if (!_playerInfo) return;
    _healthChanged = _playerInfo->CurrentHealthObservable.OnValueChanged.Subscribe(
        [this](const std::uint32_t& health) { OnHealthChanged(health); });
    // Sets the visibility for the present health, as the subscription reports just later changes.
    OnHealthChanged(_playerInfo->CurrentHealth());
}

void RestoreHealthButton::OnDisable() {
    ActionButton::OnDisable();
    _healthChanged.Unsubscribe();
}

std::int32_t RestoreHealthButton::BloodCount() const {
    return _bloodItem ? _bloodItem->Count() : 0;
}

bool RestoreHealthButton::IsRestoreAvailable() const {
    return _playerInfo && _playerInfo->MissingHealth() > 0;
}

// Health comes from the model, not from the argument. With 20 health missing and no blood, the
// button is hidden if visibleOnlyHaveInventoryBlood is set; otherwise it stays visible and a press
// can lead to the popup.
void RestoreHealthButton::OnHealthChanged(std::uint32_t /*currentHealth*/) {
    const bool visible =
        alwaysVisible || (IsRestoreAvailable() && (!visibleOnlyHaveInventoryBlood || BloodCount() > 0));
    // The button's own object: hiding the component's object would also drop its health subscription.
    auto* live = button.Get();
    if (live != nullptr && live->GetGameObject() != GetGameObject())
        live->GetGameObject()->SetActive(visible);
}

void RestoreHealthButton::Execute() {
    if (!IsRestoreAvailable()) return;
    ExecuteAsync().Forget();
}

Tasks::Task<void> RestoreHealthButton::ExecuteAsync() {
    // The button may be destroyed while the restore is awaited, so this reference is tested after
    // the wait, before members are used again.
    Engine::Ref<RestoreHealthButton> self(this);
    auto properties = TryGameplayService<Core::Gameplay::Properties::PlayerPropertiesController>();
    // Read before the restore spends blood, because it is the animation's starting value. Going
    // from 50 blood to 30 makes the counter run from 50 to 30.
    const std::int32_t oldCount = BloodCount();
    // An amount of 0 restores as much of the missing health as the blood covers.
    bool restored = false;
    // Without the properties service the result stays false, and the press ends in the popup like
    // a refused restore.
    if (properties) restored = co_await properties->RestoreHealthAsync(0, true);
    if (!self.Get()) co_return;
    if (!restored) {
        ShowBloodHelper(true);
        co_return;
    }
    if (auto ui = Core::App::UIManager()) {
        if (const auto& service = ui->BloodFlowAnimationsService())
            service->ShowHealAnimation(
                BloodVisuals::CounterAnimationData(0.0f, oldCount, BloodCount(), 1.0f));
    }
}

// Static, so it looks up the player and the locations itself instead of using a button's fields.
void RestoreHealthButton::ShowBloodHelper(bool showSearch) {
    auto locations = TryGameplayService<Location::LocationManager>();
    auto player = TryGameplayService<Player::PlayerInfo>();
    const bool replay = locations && locations->IsReplayLocationAvailable();
    const std::int32_t blood = player ? player->Inventory().GetItemOrCreate(BloodItemId)->Count() : 0;
    const bool restart = replay && !showSearch;
    // Shop and restore exclude each other by the blood count, and the close button is left out
    // exactly when the restart is offered. No blood with restart true gives shop and restart; 3
    // blood with restart false gives restore and close.
    auto model = std::make_shared<RestoreHealthPopupViewModel>(
        blood<1, restart, blood> 0, !restart,
        blood > 0 ? "game/restart_level_use_text" : "game/restart_level_text",
        MakeAppRestoreHealthEnvironment());
    if (auto ui = Core::App::UIManager())
        ui->ViewShow<RestoreHealthPopupView, RestoreHealthPopupViewModel>(RestoreHealthPopupViewModel::ViewId,
                                                                          model);
}

}  // namespace Gameplay::Location::UI
