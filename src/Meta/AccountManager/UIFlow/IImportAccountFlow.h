#pragma once

#include <functional>
#include <memory>

#include "Engine/Event.h"
#include "Tasks/Cancellation.h"

namespace Meta::AccountManager::UIFlow {

// The account import flow (import an external wallet and move the account to it) as the external-wallet
// login service runs it. Main thread. Implemented by the account flows' ImportAccountFlow.
class IImportAccountFlow {
public:
    virtual ~IImportAccountFlow() = default;

    // Raised when the imported wallet has been taken over, before the flow moves to its stop state.
    Engine::Event<> OnComplete;
    // The flow's OnStopped: raised when it stops, after a completed import or when the player leaves it.
    virtual Engine::Event<>& Stopped() = 0;
    // Enters the flow's first state.
    virtual void Run() = 0;
};

// Makes a new import flow, built at once, on the token.
using ImportAccountFlowFactory = std::function<std::shared_ptr<IImportAccountFlow>(Tasks::CancellationToken)>;

}  // namespace Meta::AccountManager::UIFlow
