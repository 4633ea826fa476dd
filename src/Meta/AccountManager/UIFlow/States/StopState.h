#pragma once

#include "Core/Flow/UIState.h"

namespace Meta::AccountManager::UIFlow::States {

// The last state of a code-wired account flow: entering it asks the flow to stop, so the flow raises
// OnStopped and exits it. Main thread.
class StopState : public Core::Flow::UIState {
public:
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
};

}  // namespace Meta::AccountManager::UIFlow::States
