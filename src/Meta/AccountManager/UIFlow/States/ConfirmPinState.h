#pragma once

#include <string>

#include "Meta/AccountManager/UIFlow/States/BaseValidatedInputState.h"

namespace Meta::AccountManager::UIFlow::States {

// Asks for the new PIN again: four digits equal to the login's temporary PIN (AccountManager::TempPin)
// request "OnAccountCompleted"; anything else does nothing. The keypad's correct and incorrect feedback
// come with the PIN screens.
class ConfirmPinState : public BaseValidatedInputState {
public:
    Tasks::Task<void> ValidateInputAsync(std::string input) override;
    Tasks::Task<void> Confirm() override;
};

}  // namespace Meta::AccountManager::UIFlow::States
