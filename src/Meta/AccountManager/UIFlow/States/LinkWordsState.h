#pragma once

#include "Core/Flow/UIState.h"

namespace Meta::AccountManager::UIFlow::States {

// The recovery phrase import. Its screen is not built yet: the flow enters and leaves the state, and whoever
// answers for the player requests its keys: "OnCompleted", "OnGuestAccount" or "OnImportMethodsSelected".
class LinkWordsState : public Core::Flow::UIState {};

}  // namespace Meta::AccountManager::UIFlow::States
