#pragma once

#include <string>

#include "Meta/AccountManager/UIFlow/States/BaseValidatedInputState.h"

namespace Meta::AccountManager::UIFlow::States {

// Asks for the saved account's PIN: four digits that decrypt the account (AccountManager::
// TryDecryptTempAccount) request "OnCompleted"; a PIN that does not decrypt it does nothing. The failure
// count, the blocking and the forgotten-PIN way out come with the PIN screens.
class ValidatePinState : public BaseValidatedInputState {
public:
    Tasks::Task<void> ValidateInputAsync(std::string input) override;
};

}  // namespace Meta::AccountManager::UIFlow::States
