#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/IDisposable.h"
#include "Network/GameShared/Config/PowerFeatureUnlockType.h"
#include "Tasks/Task.h"
#include "Utils/ObservableVars/Observable.h"

namespace GameShared::Static::Core {
class PowerLevelStatic;
}

namespace Gameplay::Player::Power {

// The player's power level (battle loadout): the level the server keeps in the progress record, the
// records of the current and the next level, and whether the next one can be bought now. Implemented by
// PowerService, registered in the gameplay services. Main thread.
class IPowerService : public Core::IDisposable {
public:
    // The id of a location that is never complete: a level that requires it cannot be reached yet.
    static constexpr const char* ComingSoonLocation = "location7";

    virtual Utils::ObservableVars::Observable<std::uint32_t>& PowerLevelObservable() = 0;
    // True while there is a next level whose price is held and whose location is completed.
    virtual Utils::ObservableVars::Observable<bool>& IsUpgradeAvailable() = 0;
    // The record of the current level; nullptr only without any static data.
    virtual std::shared_ptr<const GameShared::Static::Core::PowerLevelStatic> CurrentPowerLevelStatic()
        const = 0;
    // The record of the level after the current one; nullptr at the last level.
    virtual std::shared_ptr<const GameShared::Static::Core::PowerLevelStatic> NextPowerLevelStatic()
        const = 0;
    // Pays the next level's glory fragments and raises the level at once, then asks the server. False
    // without the price, at the top level, or when the server refused (the level is then reloaded from
    // the server's progress record). A failure of that reload reaches the caller.
    virtual Tasks::Task<bool> UpgradePowerLevel() = 0;
    // Shows the power popup ("PowerPopupView").
    virtual void OpenPowerPanel() = 0;
    // Empty counts as completed, ComingSoonLocation never does; any other id asks the location manager.
    virtual bool IsLocationCompleted(const std::string& locationId) const = 0;
    // The level whose path animation the player has seen last (kept for the session only).
    virtual std::optional<std::uint32_t> GetLastSeenPowerLevelAnimation() const = 0;
    virtual void SetLastSeenPowerAnimation(std::uint32_t level) = 0;
    // True when the current level's record lists the feature; a lower level's list does not count.
    virtual bool IsFeatureUnlocked(GameShared::Config::PowerFeatureUnlockType type) const = 0;
};

}  // namespace Gameplay::Player::Power
