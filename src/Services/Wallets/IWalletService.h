#pragma once

#include <string>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Tasks/Task.h"

namespace Services::Wallets {

// One way of reaching an external wallet app, chosen by its search key.
class IWalletService : public Core::IDisposable {
public:
    Engine::Event<> OnAccountChanged;

    virtual bool IsConnected() const = 0;
    virtual std::string Address() const = 0;
    virtual std::string ChainId() const = 0;
    virtual void SetSearchKey(std::string searchKey) = 0;
    virtual Tasks::Task<void> Initialize() = 0;
    virtual void Connect() = 0;
    // The signature, or "" after a failure or a time-out.
    virtual Tasks::Task<std::string> Sign(std::string message) = 0;
    virtual Tasks::Task<void> Disconnect() = 0;
};

}  // namespace Services::Wallets
