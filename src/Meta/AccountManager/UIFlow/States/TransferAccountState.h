#pragma once

#include "Core/Flow/UIState.h"
#include "Engine/Event.h"

namespace Meta::AccountManager::UIFlow::States {

// A flow state whose work is not built yet; the flow enters and leaves it. It is the transfer of the
// signed-in account's progress to the external wallet just connected: it raises OnComplete after a
// successful transfer and then requests "OnCompleted" (after a failed one only "OnCompleted").
class TransferAccountState : public Core::Flow::UIState {
public:
    Engine::Event<> OnComplete;
};

}  // namespace Meta::AccountManager::UIFlow::States
