#pragma once

#include <memory>

#include "Gameplay/Player/Power/IPowerEnvironment.h"
#include "Gameplay/Player/Power/PowerService.h"

namespace Gameplay::Player::Power {

// The power service's surroundings in the running app: the game server interface, the account store's
// progress record and the UI manager. Main thread.
class AppPowerEnvironment : public IPowerEnvironment {
public:
    // The popup reads the player's inventory and the level records.
    AppPowerEnvironment(std::shared_ptr<PlayerInfo> playerInfo,
                        std::shared_ptr<const GameShared::Static::Statics> statics);

    // The service's dependencies: the global configuration's static data, the app's message bus, the
    // stored progress record's power level (0 without one), this environment, and the player model and
    // location manager given.
    static PowerService::Dependencies MakeDependencies(
        std::shared_ptr<PlayerInfo> playerInfo, std::shared_ptr<Location::ILocationCompletion> locations);

    // std::logic_error without the game server interface.
    Tasks::Task<void> UpgradePowerLevelAsync(std::uint32_t targetLevel) override;
    // Without a UI manager no overlay is shown.
    Tasks::Task<std::uint32_t> ReloadPowerLevelAsync() override;
    // Logged as an error without a UI manager.
    void OpenPowerPanel(const std::shared_ptr<IPowerService>& service) override;

private:
    std::shared_ptr<PlayerInfo> _playerInfo;
    std::shared_ptr<const GameShared::Static::Statics> _statics;
};

}  // namespace Gameplay::Player::Power
