#pragma once

#include "Gameplay/Progression/ILocalProgressEnvironment.h"

namespace Gameplay::Progression {

// The local progress bookkeeping's environment in the running app: the game server calls of the network
// manager, the account's preferences and the static game data.
class AppLocalProgressEnvironment final : public Progression::ILocalProgressEnvironment {
public:
    // The three calls throw std::logic_error when the app has no game network manager.
    Tasks::Task<void> SetAvatarAsync() override;
    Tasks::Task<void> SetNftCardAsync() override;
    Tasks::Task<void> SkipLocationAsync(std::string locationId) override;
    // False until the character customization screen exists.
    bool IsOnCustomization() override { return false; }
    bool HaveToUpdateNftCard() override;
    // Empty without loaded static data.
    std::vector<std::string> LocationStaticIds() override;
};

}  // namespace Gameplay::Progression
