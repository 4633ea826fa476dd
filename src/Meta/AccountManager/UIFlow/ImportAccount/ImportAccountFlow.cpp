#include "Meta/AccountManager/UIFlow/ImportAccount/ImportAccountFlow.h"

#include <utility>

#include "Engine/Debug.h"
#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"
#include "Meta/AccountManager/UIFlow/States/ImportMethodsState.h"
#include "Meta/AccountManager/UIFlow/States/StopState.h"
#include "Meta/AccountManager/UIFlow/States/TransferAccountState.h"

namespace Meta::AccountManager::UIFlow::ImportAccount {

ImportAccountFlow::ImportAccountFlow(Tasks::CancellationToken token) : BaseFlow(std::move(token)) {
    Build();
}

ImportAccountFlow::~ImportAccountFlow() = default;

void ImportAccountFlow::Build() {
    Engine::Debug::Log("ImportAccountFlow Build");
    _importMethods = CreateState<States::ImportMethodsState>();
    _transferAccount = CreateState<States::TransferAccountState>();
    _stop = CreateState<States::StopState>();

    _importMethods->AddTransition(AccountFlowTransitionNames::OnImportSideWallet, _transferAccount);
    // Never taken: going back from the entry state finds an empty history and stops the flow directly.
    _importMethods->AddTransition(ReturnToPreviousStateKey, _stop);
    _transferAccount->AddTransition(OnCompletedStateKey, _stop);

    _importMethods->SetImportWalletsOnly(true);
    _transferCompleted = _transferAccount->OnComplete.Subscribe([this] { OnComplete.Invoke(); });
    SetEntryState(_importMethods);
}

ImportAccountFlowFactory ImportAccountFlow::Factory() {
    return [](Tasks::CancellationToken token) -> std::shared_ptr<IImportAccountFlow> {
        return std::make_shared<ImportAccountFlow>(std::move(token));
    };
}

}  // namespace Meta::AccountManager::UIFlow::ImportAccount
