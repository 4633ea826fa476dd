#pragma once

#include "Core/Flow/UIState.h"

namespace Meta::AccountManager::UIFlow::States {

// Makes a fresh 12-word phrase: 100 ms after entry (on the frame loop) the phrase becomes the login
// flow's temporary words and the state requests "OnCompleted"; nothing once the flow's token is
// cancelled. It has no screen.
class GenerateWordsState : public Core::Flow::UIState {
public:
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> Generate(Tasks::CancellationToken token);
};

}  // namespace Meta::AccountManager::UIFlow::States
