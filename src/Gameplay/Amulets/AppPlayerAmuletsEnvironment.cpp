/*
 * Forwards the amulets' requests to the running app's services; the network is looked up at each
 * call, while the tutorial manager and the shop are held from construction. A missing service ends
 * in a log line or a fallback value, except for spending, which fails with an exception. The
 * unlock conditions live from WatchUnlock to StopWatchingUnlock, and IsUnlocked answers false
 * outside that span.
 */
#include "Gameplay/Amulets/AppPlayerAmuletsEnvironment.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Progression/UnlockConditions.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/UI/AppPurchasePopupsEnvironment.h"
#include "Meta/NetworkManager/GameNetworkManager.h"

namespace Gameplay::Amulets {

namespace {

// Shared path of both configuration getters: read picks the section out of the global
// configuration, and the helper supplies the default when there is none.
template <class Read>
auto ReadConfig(const char* key, Read read) {
    return Core::Data::GlobalConfig::ReadClientConfigOrDefault("PlayerAmuletsController", key,
                                                               std::move(read));
}

std::shared_ptr<Meta::NetworkManager::GameNetworkManager> Network() {
    return Core::App::GameNetwork();
}

}  // namespace

AppPlayerAmuletsEnvironment::AppPlayerAmuletsEnvironment(
    std::shared_ptr<Tutorial::ITutorialManager> tutorialManager,
    std::shared_ptr<Shop::PurchasingManager> purchasing)
    : _tutorialManager(std::move(tutorialManager)), _purchasing(std::move(purchasing)) {}

AppPlayerAmuletsEnvironment::~AppPlayerAmuletsEnvironment() {
    StopWatchingUnlock();
}

Wire::DateTime AppPlayerAmuletsEnvironment::ServerNow() {
    // The device clock answers only when there is no network manager, so callers still get a time
    // without a server.
    if (auto network = Core::App::NetworkManager()) return network->ServerTime().CurrentServerTime();
    return std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now());
}

GameShared::Static::Core::ProtectionAmuletsConfig AppPlayerAmuletsEnvironment::AmuletsConfig() {
    return ReadConfig("protection_amulets",
                      [](auto& global) { return global.ClientConfigProtectionAmulets(); });
}

GameShared::Static::Core::HealthRestoreNotifyConfig AppPlayerAmuletsEnvironment::HealthRestoreNotify() {
    return ReadConfig("health_restore_notify",
                      [](auto& global) { return global.ClientConfigHealthRestoreNotify(); });
}

void AppPlayerAmuletsEnvironment::WatchUnlock(const GameShared::Static::Core::UnlockConditionsConfig& unlock,
                                              std::function<void()> onChanged) {
    // A new watch replaces the earlier one, so the old conditions are disposed before their
    // pointer is overwritten.
    StopWatchingUnlock();
    _unlockConditions = std::make_unique<Progression::UnlockConditions>(unlock);
    try {
        // Reading the handler first subscribes the conditions to their sources.
        auto previous = _unlockConditions->OnStateChanged();
        // Setting a handler replaces the one already there, so the previous one is kept and called
        // first; the caller's onChanged then runs after the conditions' own reaction.
        _unlockConditions->SetOnStateChanged(
            [previous = std::move(previous), onChanged = std::move(onChanged)] {
                if (previous) previous();
                if (onChanged) onChanged();
            });
    } catch (const std::exception& error) {
        // The conditions object stays in place after such a failure, so IsUnlocked can still ask
        // it; only the change notifications are missing.
        Engine::Debug::LogWarning(std::string("PlayerAmuletsController unlock not watched: ") + error.what());
    }
}

bool AppPlayerAmuletsEnvironment::IsUnlocked() {
    try {
        // Without a current watch the pointer is null and the answer is false. A condition that
        // throws also counts as locked.
        return _unlockConditions && _unlockConditions->IsAvailable();
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(std::string("PlayerAmuletsController unlock unknown: ") + error.what());
        return false;
    }
}

void AppPlayerAmuletsEnvironment::StopWatchingUnlock() {
    // Lets the stop be repeated: WatchUnlock, the controller's Dispose and the destructor may each
    // call it.
    if (!_unlockConditions) return;
    _unlockConditions->Dispose();
    _unlockConditions.reset();
}

// currencyId is a reference held by the coroutine, so the caller's string must live until the task
// ends.
Tasks::Task<void> AppPlayerAmuletsEnvironment::SpendCurrencyAsync(const std::string& currencyId,
                                                                  std::uint32_t amount) {
    auto network = Network();
    // Thrown inside a coroutine, this surfaces where the task is awaited; ActivateAsync then
    // handles it like a server refusal and gives the item back.
    if (!network) throw std::logic_error("PlayerAmuletsController: no game server interface");
    co_await network->SpendCurrency(currencyId, amount);
}

void AppPlayerAmuletsEnvironment::ShowPurchasePopup(const std::string& productId, const std::string& buttonId,
                                                    const std::string& windowId) {
    if (!_purchasing) {
        Engine::Debug::LogError("PlayerAmuletsController no shop for the purchase popup of " + productId +
                                " (" + buttonId + ", " + windowId + ")");
        return;
    }
    _purchasing->ShowPurchasePopup(productId, buttonId, windowId, nullptr);
}

void AppPlayerAmuletsEnvironment::ShowVipNotice(const std::string& productId) {
    // Mixing the call with nullptr makes the conditional yield a temporary, whose life the
    // reference extends to the end of the method. A missing shop or module leaves product null.
    const auto& module = _purchasing ? _purchasing->inAppModuleConfig() : nullptr;
    const auto product = module ? module->GetProductConfig(productId) : nullptr;
    if (!Shop::UI::AppPurchasePopupsEnvironment::ShowProductCardVipPopup(product))
        Engine::Debug::LogError("PlayerAmuletsController no VIP card of " + productId);
}

bool AppPlayerAmuletsEnvironment::GetTutorialVariable(const std::string& key) {
    // Without a tutorial manager each flag reads as not set.
    return _tutorialManager && _tutorialManager->GetGlobalVariable(key);
}

void AppPlayerAmuletsEnvironment::SetTutorialVariable(const std::string& key, bool value) {
    if (_tutorialManager) {
        _tutorialManager->SetGlobalVariable(key, value);
        return;
    }
    // A flag that is not kept reads false next time, so the VIP notice that
    // PlayerAmuletsController guards with it appears again at the next offer.
    Engine::Debug::LogWarning("PlayerAmuletsController the tutorial variable " + key + " = " +
                              (value ? "true" : "false") + " is not kept: no tutorial manager");
}

}  // namespace Gameplay::Amulets
