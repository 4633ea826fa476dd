/*
 * Connects the dialog manager's interface to the running app by forwarding calls to the shared
 * parts in _parts, or to app-wide lookups for the account record, the popup and the gameplay
 * session. The constructor insists on the location manager and the player, so methods use those
 * two without a null check, while the other parts may be null. An absent service shows in
 * different ways: answers and travel throw, the no-currency dialog logs, the store does nothing
 * and the module configuration is null. Besides the parts, the only state is _refresh, which holds
 * a single subscription.
 */
#include "Gameplay/Location/Dialog/AppDialogManagerEnvironment.h"

#include <stdexcept>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Flow/BaseFlow.h"
#include "Engine/Debug.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/IGameFlow.h"
#include "Gameplay/Inventory/IShopGoodsEnvironment.h"
#include "Gameplay/Location/Dialog/Data/DialogModuleConfig.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"

namespace Gameplay::Location::Dialog {

// The checks read _parts rather than parts, because the argument has already been moved from and
// its pointers are empty by then.
AppDialogManagerEnvironment::AppDialogManagerEnvironment(Parts parts) : _parts(std::move(parts)) {
    if (!_parts.locationManager)
        throw std::invalid_argument("AppDialogManagerEnvironment without a location manager");
    if (!_parts.playerInfo) throw std::invalid_argument("AppDialogManagerEnvironment without the player");
}

// The location manager is shared and can outlive this object, so the handler is detached here and
// not left to be called later.
AppDialogManagerEnvironment::~AppDialogManagerEnvironment() {
    _refresh.Unsubscribe();
}

// Without a progress record the result is empty, the same as for a record with no variables.
// Otherwise the caller gets its own vector, built from the record's range.
std::vector<IDialogManagerEnvironment::ClientVariable> AppDialogManagerEnvironment::StoredGlobalVariables()
    const {
    const auto record = Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
    if (!record) return {};
    return {record->GlobalVariables.begin(), record->GlobalVariables.end()};
}

// Keeps one handler at most. The old subscription ends before the new one is made, so a second
// call replaces the first handler instead of having both run on a refresh.
void AppDialogManagerEnvironment::SubscribeLocationProgress(RefreshHandler handler) {
    _refresh.Unsubscribe();
    _refresh = _parts.locationManager->OnRefreshLocationProgressDto.Subscribe(std::move(handler));
}

void AppDialogManagerEnvironment::UnsubscribeLocationProgress() {
    _refresh.Unsubscribe();
}

std::string AppDialogManagerEnvironment::CurrentLocationId() const {
    return _parts.locationManager->CurrentLocationId();
}

std::optional<IDialogManagerEnvironment::LocationProgressDto>
AppDialogManagerEnvironment::CurrentLocationProgress() const {
    return _parts.locationManager->CurrentLocationProgress();
}

// The text and lists are taken by value so that they live in the coroutine's frame and stay valid
// while the request is suspended, whatever the caller does with its own.
Tasks::Task<void> AppDialogManagerEnvironment::SetLocationDialogAsync(
    std::string locationId, std::string dialog, std::optional<std::uint32_t> spendBlood,
    Wire::List<ClientVariable> variables, Wire::List<ClientVariable> globalVariables) {
    if (!_parts.network) throw std::logic_error("DialogManager: no game server interface");
    co_await _parts.network->SetLocationDialogAsync(std::move(locationId), std::move(dialog), spendBlood,
                                                    std::move(variables), std::move(globalVariables));
}

bool AppDialogManagerEnvironment::InventoryContainsItems(
    const std::vector<Items::InventoryItemPair>& items) const {
    return _parts.playerInfo->Inventory().ContainsItems(items);
}

void AppDialogManagerEnvironment::InventoryRemoveItems(const std::vector<Items::InventoryItemPair>& items) {
    _parts.playerInfo->Inventory().RemoveItems(items);
}

bool AppDialogManagerEnvironment::AutoConfirmUseBloodInDialogs() const {
    return _parts.playerInfo->AutoConfirmUseBloodInDialogs.Value();
}

void AppDialogManagerEnvironment::SetAutoConfirmUseBloodInDialogs(bool value) {
    _parts.playerInfo->AutoConfirmUseBloodInDialogs.SetValue(value);
}

void AppDialogManagerEnvironment::ShowNoCurrencyDialog(std::function<void()> onYes) {
    if (!_parts.shop) {
        // onYes is dropped without being called here, so a caller can't count on it to continue.
        Engine::Debug::LogError("DialogManager no shop for the no-currency dialog");
        return;
    }
    _parts.shop->ShowNoCurrencyDialog(std::move(onYes));
}

void AppDialogManagerEnvironment::ShowConfirmPopup(const std::string& title, const std::string& body,
                                                   const std::string& remember, const std::string& confirm,
                                                   const std::vector<Items::InventoryItemPair>& price,
                                                   std::function<void()> onClose,
                                                   std::function<void(bool)> onConfirm) {
    // onClose is copied into the model, not moved like onConfirm, because it is needed again below
    // when the popup can't be shown.
    auto model = std::make_shared<::UI::UIElements::Popups::ActionActivationConfirmPopupViewModel>(
        title, body, remember, confirm, price, onClose, std::move(onConfirm));
    if (::UI::UIElements::Popups::ShowActionActivationConfirmPopup(std::move(model))) return;
    Engine::Debug::LogError("DialogManager no UIManager for the confirmation");
    // A popup that never opened counts as closed, so a caller waiting for onClose still gets its
    // answer. onConfirm is not called on this path.
    if (onClose) onClose();
}

void AppDialogManagerEnvironment::ShowStore(const std::string& buttonId, const std::string& windowId) {
    if (_parts.shop) _parts.shop->ShowBloodShop(buttonId, windowId);
}

Tasks::Task<bool> AppDialogManagerEnvironment::TryMoveToLocationAsync(std::string locationId) {
    // The session is looked up on each call and not stored, so travel uses the flow current at
    // that moment. The cast yields null when the session's flow is not an IGameFlow, which ends in
    // the same error as having no session.
    const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    const auto flow =
        services ? std::dynamic_pointer_cast<GameplayFlow::IGameFlow>(services->GameFlow()) : nullptr;
    if (!flow) throw std::logic_error("DialogManager: no gameplay flow to travel to " + locationId);
    // The local flow pointer lives in the coroutine frame and keeps the flow alive until the move
    // has finished.
    co_return co_await flow->TryMoveToLocationAsync(std::move(locationId), std::nullopt,
                                                    GameplayFlow::IGameFlow::DefaultLoadingLocalizationKey);
}

DialogContextServices AppDialogManagerEnvironment::ContextServices() const {
    DialogContextServices services;
    // The player is captured weakly, so a stored context doesn't prolong its life, and the look is
    // fetched anew on each call. The result is null once the player is gone, and the raw pointer
    // carries no ownership.
    services.customization = [player = std::weak_ptr<Player::PlayerInfo>(
                                  _parts.playerInfo)]() -> const Player::IPlayerCustomizationInfo* {
        const auto shared = player.lock();
        return shared ? shared->TryCustomizationInfo().get() : nullptr;
    };
    services.quests = _parts.quests;
    services.messageBus = _parts.messageBus;
    return services;
}

std::shared_ptr<const DialogModuleConfig> AppDialogManagerEnvironment::ModuleConfig() const {
    return _parts.globalConfig ? _parts.globalConfig->GetConfigOfType<DialogModuleConfig>() : nullptr;
}

}  // namespace Gameplay::Location::Dialog
