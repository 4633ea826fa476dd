#pragma once

#include "Core/Flow/UIState.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::AccountManager::UIFlow::States {

// Stores the account that the earlier login states assembled in the account manager's temporary data
// (words or a key under the temporary PIN, an external wallet or a login method) as the saved account,
// then requests "OnCompleted". Main thread.
class CreateAccountState : public Core::Flow::UIState {
public:
    static constexpr int CreateDelayMilliseconds = 100;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    // Keeps the temporary PIN: the authorisation of the server connection reads it afterwards.
    Tasks::Task<void> Create(Tasks::CancellationToken token);
};

}  // namespace Meta::AccountManager::UIFlow::States
