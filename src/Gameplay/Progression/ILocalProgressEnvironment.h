#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Tasks/Task.h"

namespace Gameplay::Progression {

// What the local progress bookkeeping needs of the app around it: the server calls of the character's
// pictures and of a location's completion, whether the customization screen is open, whether the NFT
// card must be made anew and the location ids of the static game data. Main thread.
class ILocalProgressEnvironment {
public:
    virtual ~ILocalProgressEnvironment() = default;

    // Renders the portrait, uploads it and stores it as the avatar (NetworkManager.SetAvatarAsync).
    virtual Tasks::Task<void> SetAvatarAsync() = 0;
    // Renders the NFT card image and uploads it (NetworkManager.SetNftCardAsync).
    virtual Tasks::Task<void> SetNftCardAsync() = 0;
    // Tells the server the location is completed (NetworkManager.SkipLocationAsync).
    virtual Tasks::Task<void> SkipLocationAsync(std::string locationId) = 0;
    // The character customization screen is open (CustomizationController.IsOnCustomization).
    virtual bool IsOnCustomization() = 0;
    // The account was transferred, so its card image is to be made anew
    // (AccountPrefsManager.HaveToUpdateNftCard).
    virtual bool HaveToUpdateNftCard() = 0;
    // The ids of the location records of the static game data, in the registry's order.
    virtual std::vector<std::string> LocationStaticIds() = 0;
};

}  // namespace Gameplay::Progression
