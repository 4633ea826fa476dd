#pragma once

#include "Core/Flow/UIState.h"

namespace Meta::AccountManager::UIFlow::States {

// The guest login question. Its screen is not built yet: the flow enters and leaves the state, and whoever
// answers for the player requests its keys: "OnGuestAccount", "OnLoginRequired" or "OnReturned".
class GuestLoginState : public Core::Flow::UIState {};

}  // namespace Meta::AccountManager::UIFlow::States
