#pragma once

#include "Core/Flow/UIState.h"

namespace Meta::AccountManager::UIFlow::States {

// The private-key import. Its screen is not built yet: the flow enters and leaves the state, and whoever
// answers for the player requests its keys: "OnCompleted", "OnGuestAccount" or "OnImportMethodsSelected".
class LinkPrivateKeyState : public Core::Flow::UIState {};

}  // namespace Meta::AccountManager::UIFlow::States
