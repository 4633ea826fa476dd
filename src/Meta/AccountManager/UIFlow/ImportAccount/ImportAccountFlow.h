#pragma once

#include <memory>

#include "Core/Flow/BaseFlow.h"
#include "Engine/Event.h"
#include "Meta/AccountManager/UIFlow/IImportAccountFlow.h"
#include "Meta/AccountManager/UIFlow/States/ImportDependencies.h"

namespace Core::UI {
class IScreenOperations;
}
namespace Meta::AccountManager::UIFlow::States {
class ImportMethodsState;
class ITransferAccountEnvironment;
class TransferAccountState;
class StopState;
}  // namespace Meta::AccountManager::UIFlow::States

namespace Meta::AccountManager::UIFlow::ImportAccount {

// Imports an external wallet and moves the signed-in account to it: the import methods (external wallets
// only), then the transfer, then the stop. OnComplete is raised when the transfer succeeded; going back
// from the import methods stops the flow without it. Built when constructed. Hold it in a std::shared_ptr
// (Factory makes one). Main thread.
class ImportAccountFlow : public Core::Flow::BaseFlow, public IImportAccountFlow {
public:
    // transfer and screens: what the transfer state reaches (the app's: AppTransferAccountEnvironment and
    // App::ScreenOperations()); imports: the import methods' services (the app's:
    // ImportDependencies::FromApp()).
    ImportAccountFlow(Tasks::CancellationToken token,
                      std::shared_ptr<States::ITransferAccountEnvironment> transfer,
                      std::shared_ptr<Core::UI::IScreenOperations> screens,
                      States::ImportDependencies imports);
    ~ImportAccountFlow() override;

    Engine::Event<>& Stopped() override { return OnStopped; }
    void Run() override { BaseFlow::Run(); }

    // The factory the wallet login service takes: a new flow on the token for every wallet link, with
    // the app's transfer environment.
    static ImportAccountFlowFactory Factory();

    const std::shared_ptr<States::ImportMethodsState>& ImportMethods() const { return _importMethods; }
    const std::shared_ptr<States::TransferAccountState>& TransferAccount() const { return _transferAccount; }
    const std::shared_ptr<States::StopState>& StopStep() const { return _stop; }

private:
    void Build(std::shared_ptr<States::ITransferAccountEnvironment> transfer,
               std::shared_ptr<Core::UI::IScreenOperations> screens, States::ImportDependencies imports);

    std::shared_ptr<States::ImportMethodsState> _importMethods;
    std::shared_ptr<States::TransferAccountState> _transferAccount;
    std::shared_ptr<States::StopState> _stop;
    Engine::Subscription _transferCompleted;
};

}  // namespace Meta::AccountManager::UIFlow::ImportAccount
