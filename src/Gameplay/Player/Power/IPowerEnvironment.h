#pragma once

#include <cstdint>
#include <memory>

#include "Tasks/Task.h"

namespace Gameplay::Player::Power {

class IPowerService;

// What the power service needs of the running app: the game server, the account's progress record and the
// power popup. AppPowerEnvironment is the app's; tests give their own. Main thread.
class IPowerEnvironment {
public:
    virtual ~IPowerEnvironment() = default;

    // Sends UpgradePowerLevelCommand; completes on the server's empty answer, throws on a refusal or a
    // lost answer.
    virtual Tasks::Task<void> UpgradePowerLevelAsync(std::uint32_t targetLevel) = 0;
    // Fetches the account's progress record again under the loading overlay (which also re-initialises
    // the player model and its inventory) and gives the record's power level. Failures reach the caller.
    virtual Tasks::Task<std::uint32_t> ReloadPowerLevelAsync() = 0;
    // Shows "PowerPopupView" for the service.
    virtual void OpenPowerPanel(const std::shared_ptr<IPowerService>& service) = 0;
};

}  // namespace Gameplay::Player::Power
