/*
 * Forwards wallet calls to a single WalletConnectService, which the first SetService creates and
 * later switches reuse with another search key. Initialize has to select a service before Connect
 * or Sign, which throw without one, while Address and ChainId then return nullopt. Account changes
 * of the inner service are raised again through this manager's own OnAccountChanged.
 */
#include "Services/Wallets/WalletManager.h"

#include <stdexcept>
#include <utility>

#include "Engine/Format.h"
#include "Services/Wallets/WalletConnectService.h"

namespace Services::Wallets {

namespace {

constexpr const char* NotInitialized = "WalletManager service not initialized";

// The text that picks the wallet app in the client's wallet directory; empty for the generic connection.
std::string SearchKeyOf(WalletService service) {
    switch (service) {
        case WalletService::None:
        case WalletService::WalletConnect:
            return {};
        case WalletService::Metamask:
            return "Metamask";
        case WalletService::TrustWallet:
            return "Trust Wallet";
        case WalletService::Bybit:
            return "Bybit";
        case WalletService::OKX:
            return "OKX";
        case WalletService::GateIO:
            return "GateWallet";
        case WalletService::Binance:
            return "Binance";
    }
    // Reached only by a number outside the enum, such as a cast 8.
    throw std::out_of_range(Engine::Format("Unknown WalletService {0}", static_cast<int>(service)));
}

}  // namespace

WalletManager::WalletManager(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies.client) throw std::invalid_argument("WalletManager needs a wallet-connection client");
}

Tasks::Task<void> WalletManager::Initialize(WalletService service) {
    // Selecting the current type again neither disconnects nor initializes anything.
    if (service == _serviceType) co_return;
    // The local copy keeps the service alive while the coroutine is suspended. Disconnecting
    // precedes SetService because the same object then takes the new search key.
    if (auto current = _service) co_await current->Disconnect();
    SetService(service);
    if (auto current = _service) co_await current->Initialize();
}

void WalletManager::SetService(WalletService service) {
    _serviceType = service;
    if (!_service) {
        _service = std::make_shared<WalletConnectService>(_dependencies.client, _dependencies.settings);
        // The handler captures this, so Dispose has to drop the subscription.
        _accountChanged = _service->OnAccountChanged.Subscribe([this] { OnAccountChanged.Invoke(); });
    }
    _service->SetSearchKey(SearchKeyOf(service));
}

void WalletManager::Connect() {
    if (!_service) throw std::logic_error(NotInitialized);
    _service->Connect();
}

Tasks::Task<std::string> WalletManager::Sign(std::string message) {
    auto service = _service;
    if (!service) throw std::logic_error(NotInitialized);
    co_return co_await service->Sign(std::move(message));
}

std::optional<std::string> WalletManager::Address() const {
    if (!_service) return std::nullopt;
    // An empty string means a service without an account; nullopt means no service was selected.
    return _service->Address();
}

std::optional<std::string> WalletManager::ChainId() const {
    if (!_service) return std::nullopt;
    return _service->ChainId();
}

Tasks::Task<void> WalletManager::Disconect() {
    if (auto service = _service) co_await service->Disconnect();
    // The remembered wallets are cleared even when no service was ever created.
    _dependencies.client->RemoveRecentWallet();
    _dependencies.client->RemoveLastViewedWallet();
}

Tasks::Task<void> WalletManager::TrySynchronizeWalletNfts() {
    // Cleared first, so a missing callback or an exception from it leaves the flag false.
    _isWalletSynchronized = false;
    if (!_dependencies.synchronizeWalletNfts) co_return;
    _isWalletSynchronized = co_await _dependencies.synchronizeWalletNfts();
}

void WalletManager::Dispose() {
    if (_dependencies.transactionsService) _dependencies.transactionsService->Dispose();
    if (_service) {
        // Unsubscribing first keeps changes raised during the service's disposal from being
        // forwarded.
        _accountChanged.Unsubscribe();
        _service->Dispose();
    }
}

}  // namespace Services::Wallets
