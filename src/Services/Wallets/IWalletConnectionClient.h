#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Tasks/Task.h"

namespace Services::Wallets {

// What the wallet link needs of a wallet-connection protocol client: its relay, session storage, wallet
// directory and modal views stay behind this facade. Main thread.
class IWalletConnectionClient {
public:
    struct Settings {
        std::string projectId;
        std::string name, description, url, iconUrl;
        std::string nativeLink, universalLink;
    };
    struct Account {
        std::string address;
        std::string chainId;
    };
    struct Wallet {
        std::string name;
    };
    struct WalletPage {
        int count = 0;
        std::vector<Wallet> wallets;
    };
    enum class View { Connect, WalletSearch, Wallet };

    virtual ~IWalletConnectionClient() = default;

    Engine::Event<> AccountConnected;
    Engine::Event<> AccountDisconnected;
    Engine::Event<> AccountChanged;

    virtual bool IsInitialized() const = 0;
    // Fails when the client cannot start; its own log goes to the engine log.
    virtual Tasks::Task<void> Initialize(Settings settings) = 0;
    virtual bool IsAccountConnected() const = 0;
    virtual std::optional<Account> ConnectedAccount() const = 0;
    virtual Tasks::Task<void> ResumeSession() = 0;

    virtual void OpenModal(View view) = 0;
    virtual void CloseModal() = 0;
    virtual Tasks::Task<WalletPage> GetWallets(int page, int pageSize, std::string search) = 0;

    virtual std::optional<Wallet> TryGetRecentWallet() const = 0;
    virtual void RemoveRecentWallet() = 0;
    virtual void SetLastViewedWallet(Wallet wallet) = 0;
    virtual void RemoveLastViewedWallet() = 0;

    // The signature text of a personal message by the connected account.
    virtual Tasks::Task<std::string> PersonalSign(std::string message) = 0;
    virtual Tasks::Task<void> EndSession() = 0;
};

}  // namespace Services::Wallets
