#pragma once

#include "Core/IDisposable.h"
#include "Tasks/Task.h"

namespace Gameplay::Customization {

// The player's look and NFT card in a gameplay run, registered in the gameplay service locator. Built out
// by the customization subsystem.
class CustomizationController : public Core::IDisposable {
public:
    // Asks the game server to update the player's NFT card, under the "loading" overlay.
    virtual Tasks::Task<void> TryUpdateNftCard() = 0;
};

}  // namespace Gameplay::Customization
