#pragma once

#include "Core/Flow/UIState.h"

namespace Meta::AccountManager::UIFlow::States {

// The intro. Its screen is not built yet: the flow enters and leaves the state, and whoever answers for
// the player requests its keys: "OnHasAccount", "OnMigrationRequired", "OnMigrationGuestRequired",
// "OnGuestAccount" or "OnLoginRequired".
class IntroState : public Core::Flow::UIState {};

}  // namespace Meta::AccountManager::UIFlow::States
