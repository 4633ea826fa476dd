#pragma once

#include <functional>
#include <memory>

#include "Gameplay/Online/RoomUpdater.h"

namespace Core::Gameplay::ActorSystem {
class IActorManager;
}
namespace Core::Gameplay::GameplaySystem {
class IGameplayManager;
}
namespace Gameplay::Location {
class LocationManager;
}

namespace Gameplay::Online {

class OnlineRoomsManager;

// The running rooms service as the room updater's host. The manager outlives the in-room state that makes
// the updater.
class OnlineRoomsUpdaterHost final : public IRoomUpdaterHost {
public:
    // isNetworkReady is required (std::invalid_argument).
    OnlineRoomsUpdaterHost(OnlineRoomsManager& manager, std::function<bool()> isNetworkReady);

    std::shared_ptr<Room> CurrentRoom() const override;
    bool CanSendPosition() const override;
    bool IsInRoom() const override;
    bool IsNetworkReady() const override;
    Tasks::Task<void> SendLocalPlayerPosition(GameShared::Room::Data::PackedPosition position,
                                              float rotationY) override;

private:
    OnlineRoomsManager& _manager;
    std::function<bool()> _isNetworkReady;
};

// The current location's actors as the room updater sees them. Remote players are made by the gameplay
// manager from their actor templates with the location's configuration.
class LocationRoomActors final : public IRoomActors {
public:
    // All three are required (std::invalid_argument).
    LocationRoomActors(std::shared_ptr<Location::LocationManager> locationManager,
                       std::shared_ptr<::Core::Gameplay::GameplaySystem::IGameplayManager> gameplayManager,
                       std::shared_ptr<::Core::Gameplay::ActorSystem::IActorManager> actorManager);

    Engine::Transform* LocalPlayerTransform() override;
    bool IsLocalPlayerInMainState() override;
    NetworkPlayer* CreateRemotePlayer(
        std::shared_ptr<const OnlinePlayerActorConfiguration> configuration) override;
    void DestroyRemotePlayer(NetworkPlayer& player) override;

private:
    std::shared_ptr<Location::LocationManager> _locationManager;
    std::shared_ptr<::Core::Gameplay::GameplaySystem::IGameplayManager> _gameplayManager;
    std::shared_ptr<::Core::Gameplay::ActorSystem::IActorManager> _actorManager;
};

}  // namespace Gameplay::Online
