#pragma once

#include <optional>
#include <string>

#include "Services/Wallets/IWalletManager.h"

namespace Services::Wallets {

// The link to an external crypto wallet; fifth of the six app services. The headless client has no
// wallet-connection client: a wallet service can be chosen, but connecting leaves it disconnected (with
// a warning) and nothing can be signed. Main thread.
class WalletManager final : public IWalletManager {
public:
    WalletManager() = default;

    // Switches to service; a different previous one is disconnected first.
    Tasks::Task<void> Initialize(WalletService service) override;
    // std::logic_error "WalletManager service not initialized" without a service.
    void Connect() override;
    bool IsConnected() const override { return _isConnected; }
    // std::runtime_error while no wallet is connected.
    Tasks::Task<std::string> Sign(std::string message) override;
    // Never connects, so there is no address.
    std::optional<std::string> Address() const override { return std::nullopt; }
    std::optional<WalletService> Service() const override { return _service; }

    void Dispose() override;
    ITransactionsService* TransactionsService() override { return &_transactionsService; }

private:
    // The wallet subsystem fills the token reward transactions; until then initialising them does nothing
    // and there is no rate source (GetRate fails with std::runtime_error).
    class TransactionsServiceSeam final : public ITransactionsService {
    public:
        void Initialize() override {}
        Tasks::Task<double> GetRate() override;
        // No token reward is offered yet.
        bool IsRewardAvailable(GameShared::Nft::Data::ZylReward) const override { return false; }
        float GetZylReward(GameShared::Nft::Data::ZylReward) const override { return 0.0f; }
        std::shared_ptr<ZylRewardTransaction> GetTransactionByRewardType(GameShared::Nft::Data::ZylReward,
                                                                         std::optional<int>) override {
            return nullptr;
        }
        void ClickOnReward(const std::shared_ptr<ZylRewardTransaction>&) override {}
    };
    TransactionsServiceSeam _transactionsService;
    void Disconnect();

    std::optional<WalletService> _service;
    bool _isConnected = false;
};

}  // namespace Services::Wallets
