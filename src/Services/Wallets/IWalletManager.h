#pragma once

#include <optional>
#include <string>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Engine/Event.h"
#include "Services/Wallets/ITransactionsService.h"
#include "Services/Wallets/WalletService.h"
#include "Tasks/Task.h"

namespace Services::Wallets {

// The link to an external crypto wallet; fifth of the six app services. Implemented by the wallet
// subsystem (WalletManager).
class IWalletManager : public Core::Patterns::Factory::IFactoryProduct, public Core::IDisposable {
public:
    // Raised when the wallet-connection service reports a changed account (connected, switched or
    // disconnected).
    Engine::Event<> OnAccountChanged;

    // Switches to the wallet service (disconnecting a different previous one) and initialises it.
    virtual Tasks::Task<void> Initialize(WalletService service) = 0;
    // Opens the wallet connection unless an account is connected; throws "WalletManager service not
    // initialized" without a service.
    virtual void Connect() = 0;
    virtual bool IsConnected() const = 0;
    // The connected address; none without a service.
    virtual std::optional<std::string> Address() const = 0;
    // The chosen wallet service (None at first).
    virtual std::optional<WalletService> Service() const = 0;
    // The connected wallet's signature text of the message.
    virtual Tasks::Task<std::string> Sign(std::string message) = 0;
    // The token reward transactions; nullptr where a wallet manager keeps none.
    virtual ITransactionsService* TransactionsService() { return nullptr; }
    // Whether the wallet's NFTs were synchronised with the game server; false while a synchronisation runs.
    virtual bool IsWalletSynchronized() const { return false; }
    // Synchronises the wallet's NFTs with the game server and keeps its answer.
    virtual Tasks::Task<void> TrySynchronizeWalletNfts() { return Tasks::CompletedTask(); }
    // Ends the wallet session and forgets the remembered wallets.
    virtual Tasks::Task<void> Disconect() { return Tasks::CompletedTask(); }
};

}  // namespace Services::Wallets
