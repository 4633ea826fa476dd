#pragma once

#include "Meta/AccountManager/UIFlow/States/BaseValidatedInputState.h"

namespace Meta::AccountManager::UIFlow::States {

// Asks for the PIN of the account being set up. So far only its base: four digits request "OnCompleted";
// keeping the typed PIN as the login's temporary PIN and the keypad's feedback come with the PIN screens.
class CreatePinState : public BaseValidatedInputState {};

}  // namespace Meta::AccountManager::UIFlow::States
