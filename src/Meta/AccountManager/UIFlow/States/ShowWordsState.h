#pragma once

#include "Core/Flow/UIState.h"

namespace Meta::AccountManager::UIFlow::States {

// The saved recovery phrase or private key. Its screen is not built yet: the flow enters and leaves the
// state, and whoever answers for the player requests its keys: "OnShownWords" (a phrase was shown),
// "OnShownPrivateKey" or "OnReturned".
class ShowWordsState : public Core::Flow::UIState {};

}  // namespace Meta::AccountManager::UIFlow::States
