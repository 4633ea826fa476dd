#pragma once

#include "Core/Flow/UIState.h"

namespace Meta::AccountManager::UIFlow::States {

// The migration confirmation of a wallet kept on the phone. Its screen is not built yet: the flow enters and
// leaves the state, and whoever answers for the player requests its keys: "OnReturned".
class ConfirmMigrationState : public Core::Flow::UIState {};

}  // namespace Meta::AccountManager::UIFlow::States
