#pragma once

#include <functional>
#include <utility>

#include "Gameplay/Progression/ILocalProgressEnvironment.h"

namespace Gameplay::Progression {

// The local progress bookkeeping's environment in the running app: the game server calls of the network
// manager, the account's preferences and the static game data.
class AppLocalProgressEnvironment final : public Progression::ILocalProgressEnvironment {
public:
    // isOnCustomization: whether a creation stage's window is open (none: never).
    explicit AppLocalProgressEnvironment(std::function<bool()> isOnCustomization = nullptr)
        : _isOnCustomization(std::move(isOnCustomization)) {}

    // The three calls throw std::logic_error when the app has no game network manager.
    Tasks::Task<void> SetAvatarAsync() override;
    Tasks::Task<void> SetNftCardAsync() override;
    Tasks::Task<void> SkipLocationAsync(std::string locationId) override;
    bool IsOnCustomization() override { return _isOnCustomization && _isOnCustomization(); }
    bool HaveToUpdateNftCard() override;
    // Empty without loaded static data.
    std::vector<std::string> LocationStaticIds() override;

private:
    std::function<bool()> _isOnCustomization;
};

}  // namespace Gameplay::Progression
