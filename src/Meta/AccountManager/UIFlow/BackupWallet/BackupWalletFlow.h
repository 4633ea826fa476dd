#pragma once

#include <memory>

#include "Core/Flow/BaseFlow.h"
#include "Engine/Event.h"

namespace Meta::AccountManager::UIFlow::States {
class ShowWordsState;
class ConfirmWordsState;
class StopState;
}  // namespace Meta::AccountManager::UIFlow::States

namespace Meta::AccountManager::UIFlow::BackupWallet {

// Shows the saved recovery phrase and has it confirmed: the phrase, then its confirmation, then the stop.
// OnComplete is raised once the confirmation requests "OnCompleted", before the flow moves on to the
// stop. Built when constructed. Hold it in a std::shared_ptr. Main thread.
class BackupWalletFlow : public Core::Flow::BaseFlow {
public:
    explicit BackupWalletFlow(Tasks::CancellationToken token);
    ~BackupWalletFlow() override;

    Engine::Event<> OnComplete;

    const std::shared_ptr<States::ShowWordsState>& ShowWords() const { return _showWords; }
    const std::shared_ptr<States::ConfirmWordsState>& ConfirmWords() const { return _confirmWords; }
    const std::shared_ptr<States::StopState>& StopStep() const { return _stop; }

private:
    void Build();

    std::shared_ptr<States::ShowWordsState> _showWords;
    std::shared_ptr<States::ConfirmWordsState> _confirmWords;
    std::shared_ptr<States::StopState> _stop;
    Engine::Subscription _confirmRequested;
};

}  // namespace Meta::AccountManager::UIFlow::BackupWallet
