#include "Services/Wallets/WalletManager.h"

#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"

namespace Services::Wallets {

Tasks::Task<void> WalletManager::Initialize(WalletService service) {
    if (_service && *_service != service) Disconnect();
    _service = service;
    co_return;
}

void WalletManager::Connect() {
    if (!_service) throw std::logic_error("WalletManager service not initialized");
    if (_isConnected) return;
    Engine::Debug::LogWarning(Engine::Format(
        "WalletManager Connect {0}: there is no wallet connection client", static_cast<int>(*_service)));
}

Tasks::Task<std::string> WalletManager::Sign(std::string /*message*/) {
    // Without a wallet-connection client no wallet is ever connected.
    throw std::runtime_error("WalletManager Sign: no wallet is connected");
    co_return std::string();
}

void WalletManager::Disconnect() {
    _isConnected = false;
}

void WalletManager::Dispose() {
    Disconnect();
    _service.reset();
}

}  // namespace Services::Wallets

namespace Services::Wallets {

Tasks::Task<double> WalletManager::TransactionsServiceSeam::GetRate() {
    throw std::runtime_error("WalletManager has no token exchange rate source");
    co_return 0.0;
}

}  // namespace Services::Wallets
