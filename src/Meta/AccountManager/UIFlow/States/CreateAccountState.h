#pragma once

#include "Core/Flow/UIState.h"

namespace Meta::AccountManager::UIFlow::States {

// The storing of the account made in the login. Its screen is not built yet: the flow enters and leaves the
// state, and whoever answers for the player requests its keys: "OnCompleted".
class CreateAccountState : public Core::Flow::UIState {};

}  // namespace Meta::AccountManager::UIFlow::States
