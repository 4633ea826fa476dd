/*
 * Wires the import flow in code: import methods, then the transfer, then the stop. The states are
 * built with the services passed to the constructor, joined by transition keys, and the entry
 * state is set last. The success of the transfer is passed on through the flow's own OnComplete.
 */
#include "Meta/AccountManager/UIFlow/ImportAccount/ImportAccountFlow.h"

#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"
#include "Meta/AccountManager/UIFlow/States/AppTransferAccountEnvironment.h"
#include "Meta/AccountManager/UIFlow/States/ImportMethodsState.h"
#include "Meta/AccountManager/UIFlow/States/StopState.h"
#include "Meta/AccountManager/UIFlow/States/TransferAccountState.h"

namespace Meta::AccountManager::UIFlow::ImportAccount {

ImportAccountFlow::ImportAccountFlow(Tasks::CancellationToken token,
                                     std::shared_ptr<States::ITransferAccountEnvironment> transfer,
                                     std::shared_ptr<Core::UI::IScreenOperations> screens,
                                     States::ImportDependencies imports)
    : BaseFlow(std::move(token)) {
    Build(std::move(transfer), std::move(screens), std::move(imports));
}

ImportAccountFlow::~ImportAccountFlow() = default;

void ImportAccountFlow::Build(std::shared_ptr<States::ITransferAccountEnvironment> transfer,
                              std::shared_ptr<Core::UI::IScreenOperations> screens,
                              States::ImportDependencies imports) {
    Engine::Debug::Log("ImportAccountFlow Build");
    // Made by hand and added with AddState, because this state takes a constructor argument; the
    // stop state takes none and goes through CreateState.
    _importMethods = std::make_shared<States::ImportMethodsState>(std::move(imports));
    AddState(_importMethods);
    _transferAccount =
        std::make_shared<States::TransferAccountState>(std::move(transfer), std::move(screens));
    AddState(_transferAccount);
    _stop = CreateState<States::StopState>();

    _importMethods->AddTransition(AccountFlowTransitionNames::OnImportSideWallet, _transferAccount);
    // Never taken: going back from the entry state finds an empty history and stops the flow directly.
    _importMethods->AddTransition(ReturnToPreviousStateKey, _stop);
    // The only transition out of the transfer that is set up here.
    _transferAccount->AddTransition(OnCompletedStateKey, _stop);

    // Set before the flow can run, so the entry state already has the restriction when it is
    // entered.
    _importMethods->SetImportWalletsOnly(true);
    // The handler captures this, so the subscription is kept in a member of the flow.
    _transferCompleted = _transferAccount->OnComplete.Subscribe([this] { OnComplete.Invoke(); });
    SetEntryState(_importMethods);
}

// Nothing is fetched from the app when the factory is made. Each call of it reads the screen
// operations and import services anew, so they must be available when a wallet link starts.
ImportAccountFlowFactory ImportAccountFlow::Factory() {
    return [](Tasks::CancellationToken token) -> std::shared_ptr<IImportAccountFlow> {
        return std::make_shared<ImportAccountFlow>(
            std::move(token), std::make_shared<States::AppTransferAccountEnvironment>(),
            Core::App::RequireScreenOperations(), States::ImportDependencies::FromApp());
    };
}

}  // namespace Meta::AccountManager::UIFlow::ImportAccount
