#pragma once

#include <memory>

#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/IDisposable.h"
#include "Engine/Event.h"

namespace Gameplay::Location {
class ILocationManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::ActivityPoints {

// Counts won and lost battles and killed victims into the player's activity points, under the current
// location, as the location's interaction points complete or fail; the next server progress record
// replaces these local additions. A gameplay service. Main thread.
class ActivityPointsController final : public Core::IDisposable {
public:
    struct Dependencies {
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        std::shared_ptr<Location::ILocationManager> locationManager;
    };

    // std::invalid_argument without the player model or the location manager.
    explicit ActivityPointsController(Dependencies dependencies);
    ~ActivityPointsController() override;

    // Subscribes to the location manager's completed and failed interaction points.
    void Initialize();
    // Undoes both subscriptions (nothing when none were made).
    void Dispose() override;

private:
    void OnTriggerCompleted(const Core::Gameplay::InteractionSystem::InteractEventArgs& args);
    void OnTriggerFailed(const Core::Gameplay::InteractionSystem::InteractEventArgs& args);

    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<Location::ILocationManager> _locationManager;
    Engine::Subscription _triggerCompleted;
    Engine::Subscription _triggerFailed;
};

}  // namespace Gameplay::ActivityPoints
