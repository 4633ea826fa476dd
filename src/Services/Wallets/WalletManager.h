#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Services/Wallets/IWalletConnectionClient.h"
#include "Services/Wallets/IWalletManager.h"
#include "Services/Wallets/IWalletService.h"

namespace Services::Wallets {

// The link to an external crypto wallet app; fifth of the six app services. It owns the token reward
// transactions. Main thread.
class WalletManager final : public IWalletManager {
public:
    struct Dependencies {
        std::shared_ptr<IWalletConnectionClient> client;
        IWalletConnectionClient::Settings settings;
        // The server's answer to the NFT synchronisation (false after a failure).
        std::function<Tasks::Task<bool>()> synchronizeWalletNfts;
        std::shared_ptr<ITransactionsService> transactionsService;
    };

    explicit WalletManager(Dependencies dependencies);

    // Nothing at all when service is the current one; otherwise the previous service is disconnected first.
    Tasks::Task<void> Initialize(WalletService service) override;
    // std::logic_error "WalletManager service not initialized" without a service.
    void Connect() override;
    bool IsConnected() const override { return _service && _service->IsConnected(); }
    // Fails with "WalletManager service not initialized" without a service; "" when the wallet did not sign.
    Tasks::Task<std::string> Sign(std::string message) override;
    std::optional<std::string> Address() const override;
    std::optional<std::string> ChainId() const;
    std::optional<WalletService> Service() const override { return _serviceType; }
    Tasks::Task<void> Disconect() override;
    Tasks::Task<void> TrySynchronizeWalletNfts() override;
    bool IsWalletSynchronized() const override { return _isWalletSynchronized; }
    ITransactionsService* TransactionsService() override { return _dependencies.transactionsService.get(); }
    // The wallet service, none until the first Initialize with another value.
    IWalletService* WalletServiceObject() const { return _service.get(); }

    void Dispose() override;

private:
    void SetService(WalletService service);

    Dependencies _dependencies;
    std::shared_ptr<IWalletService> _service;
    Engine::Subscription _accountChanged;
    WalletService _serviceType = WalletService::None;
    bool _isWalletSynchronized = false;
};

}  // namespace Services::Wallets
