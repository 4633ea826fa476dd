#include "Meta/AccountManager/UIFlow/BackupWallet/BackupWalletFlow.h"

#include <string>
#include <utility>

#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"
#include "Meta/AccountManager/UIFlow/States/ConfirmWordsState.h"
#include "Meta/AccountManager/UIFlow/States/ShowWordsState.h"
#include "Meta/AccountManager/UIFlow/States/StopState.h"

namespace Meta::AccountManager::UIFlow::BackupWallet {

BackupWalletFlow::BackupWalletFlow(Tasks::CancellationToken token) : BaseFlow(std::move(token)) {
    Build();
}

BackupWalletFlow::~BackupWalletFlow() = default;

void BackupWalletFlow::Build() {
    _showWords = CreateState<States::ShowWordsState>();
    // Subscribed before the flow takes the state, so that OnComplete comes before the move to the stop.
    _confirmWords = std::make_shared<States::ConfirmWordsState>();
    _confirmRequested = _confirmWords->OnTransitionRequested.Subscribe([this](const std::string& key) {
        if (key == OnCompletedStateKey) OnComplete.Invoke();
    });
    AddState(_confirmWords);
    _stop = CreateState<States::StopState>();

    _showWords->AddTransition(AccountFlowTransitionNames::OnShownWords, _confirmWords);
    _confirmWords->AddTransition(OnCompletedStateKey, _stop);
    // Going back follows the history, which leads to the same state.
    _confirmWords->AddTransition(ReturnToPreviousStateKey, _showWords);
    SetEntryState(_showWords);
}

}  // namespace Meta::AccountManager::UIFlow::BackupWallet
