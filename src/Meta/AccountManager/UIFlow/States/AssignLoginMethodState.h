#pragma once

#include "Core/Flow/UIState.h"
#include "Engine/Event.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::AccountManager::UIFlow::States {

// A placeholder: no login method is assigned to the account. It logs the failed assignment behind the
// loading overlay and requests "OnCompleted" about 100 ms after entry. Main thread.
class AssignLoginMethodState : public Core::Flow::UIState {
public:
    static constexpr int AssignDelayMilliseconds = 100;

    Engine::Event<> OnComplete;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> Assign(Tasks::CancellationToken token);
    void Complete() { OnComplete.Invoke(); }
};

}  // namespace Meta::AccountManager::UIFlow::States
