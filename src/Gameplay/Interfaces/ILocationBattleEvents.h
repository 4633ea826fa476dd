#pragma once

#include <functional>

#include "Engine/Event.h"

namespace Gameplay::NewBattle::Core {
class BattleResult;
}

namespace Gameplay::Location {

// What a battle reaches of the current location's event hub (LocationEvents): it reports its start and
// end there and follows the end its view reports. Main thread.
class ILocationBattleEvents {
public:
    virtual ~ILocationBattleEvents() = default;
    // Raises the location's OnBattleStarted.
    virtual void BattleStarted() = 0;
    // Raises the location's OnBattleEnded with that result.
    virtual void BattleEnded(const NewBattle::Core::BattleResult& result) = 0;
    // Subscribes to the location's OnBattleEnded.
    virtual Engine::Subscription SubscribeBattleEnded(
        std::function<void(const NewBattle::Core::BattleResult&)> handler) = 0;
};

}  // namespace Gameplay::Location
