#pragma once

#include <memory>

#include "Core/Flow/UIState.h"
#include "Engine/Event.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::UI {
class IScreenOperations;
}

namespace Meta::AccountManager::UIFlow::States {

class ITransferAccountEnvironment;

// Moves the signed-in account's progress to the external wallet just connected, behind the loading
// overlay: the server's transfer, then the local save to the new address, the wallet's NFTs, the VIP
// status and the progress. OnComplete is raised after a successful transfer; a failed one disconnects
// the wallet. Either way the overlay goes and "OnCompleted" is requested. A failing step is logged
// ("TransferAccountState {step} failed: {message}"): before the server moved the account it ends as a
// refused transfer after the import error popup, after it the link still completes. The overlay never
// stays up, not even when the flow is stopped meanwhile. Main thread.
class TransferAccountState : public Core::Flow::UIState {
public:
    static constexpr int TransferDelayMilliseconds = 100;

    // The app's are AppTransferAccountEnvironment and App::ScreenOperations(). Throws
    // std::invalid_argument without either.
    TransferAccountState(std::shared_ptr<ITransferAccountEnvironment> environment,
                         std::shared_ptr<Core::UI::IScreenOperations> screens);
    ~TransferAccountState() override;

    Engine::Event<> OnComplete;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> Create(Tasks::CancellationToken token);

private:
    // The steps after the overlay; true when the transfer and what follows it succeeded.
    Tasks::Task<bool> Transfer(Tasks::CancellationToken token);

    std::shared_ptr<ITransferAccountEnvironment> _environment;
    std::shared_ptr<Core::UI::IScreenOperations> _screens;
};

}  // namespace Meta::AccountManager::UIFlow::States
