#pragma once

#include "Services/Wallets/IWalletConnectionClient.h"

namespace Services::Wallets {

// The client of a machine without a wallet relay or wallet app: it never initialises (its Initialize fails
// saying so), so no account ever connects and nothing is signed.
class HeadlessWalletConnectionClient final : public IWalletConnectionClient {
public:
    static constexpr const char* NoClient = "there is no wallet-connection client on this machine";

    bool IsInitialized() const override { return false; }
    Tasks::Task<void> Initialize(Settings settings) override;
    bool IsAccountConnected() const override { return false; }
    std::optional<Account> ConnectedAccount() const override { return std::nullopt; }
    Tasks::Task<void> ResumeSession() override;
    void OpenModal(View) override {}
    void CloseModal() override {}
    Tasks::Task<WalletPage> GetWallets(int page, int pageSize, std::string search) override;
    std::optional<Wallet> TryGetRecentWallet() const override { return std::nullopt; }
    void RemoveRecentWallet() override {}
    void SetLastViewedWallet(Wallet) override {}
    void RemoveLastViewedWallet() override {}
    Tasks::Task<std::string> PersonalSign(std::string message) override;
    Tasks::Task<void> EndSession() override;
};

}  // namespace Services::Wallets
