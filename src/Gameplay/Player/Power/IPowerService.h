#pragma once

#include <cstdint>
#include <memory>

#include "Core/IDisposable.h"
#include "Network/GameShared/Config/PowerFeatureUnlockType.h"
#include "Utils/ObservableVars/Observable.h"

namespace GameShared::Static::Core {
class PowerLevelStatic;
}

namespace Gameplay::Player::Power {

// The player's power level (battle loadout). Registered in the gameplay services. Main thread.
class IPowerService : public Core::IDisposable {
public:
    virtual Utils::ObservableVars::Observable<std::uint32_t>& PowerLevelObservable() = 0;
    // The record of the level after the current one; nullptr at the last level.
    virtual std::shared_ptr<const GameShared::Static::Core::PowerLevelStatic> NextPowerLevelStatic()
        const = 0;
    // True when the current level's record lists the feature; a lower level's list does not count.
    virtual bool IsFeatureUnlocked(GameShared::Config::PowerFeatureUnlockType type) const = 0;
};

}  // namespace Gameplay::Player::Power
