#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/Room.h"
#include "Network/GameShared/Room/Data/PackedPosition.h"
#include "Tasks/Task.h"

namespace Engine {
class Transform;
}

namespace Gameplay::Online {

class OnlinePlayerActorConfiguration;

// What the room updater needs of the rooms service. OnlineRoomsUpdaterHost adapts the running one.
class IRoomUpdaterHost {
public:
    virtual ~IRoomUpdaterHost() = default;
    // nullptr when no room is joined.
    virtual std::shared_ptr<Room> CurrentRoom() const = 0;
    virtual bool CanSendPosition() const = 0;
    // The rooms flow is in the InRoom state.
    virtual bool IsInRoom() const = 0;
    // The game server connection is ready for a call.
    virtual bool IsNetworkReady() const = 0;
    virtual Tasks::Task<void> SendLocalPlayerPosition(GameShared::Room::Data::PackedPosition position,
                                                      float rotationY) = 0;
};

// The location side of the room updater: the local player's actor and the remote players' actors.
// LocationRoomActors is the running location's.
class IRoomActors {
public:
    virtual ~IRoomActors() = default;
    // The local player's transform; nullptr while the location has no player actor.
    virtual Engine::Transform* LocalPlayerTransform() = 0;
    // The local player's actor is in its Main state (not busy in an interaction, hidden ...).
    virtual bool IsLocalPlayerInMainState() = 0;
    // Makes the remote player's actor and returns its NetworkPlayer; nullptr when no actor came of it.
    virtual NetworkPlayer* CreateRemotePlayer(
        std::shared_ptr<const OnlinePlayerActorConfiguration> configuration) = 0;
    // Destroys the actor that carries the remote player.
    virtual void DestroyRemotePlayer(NetworkPlayer& player) = 0;
};

// One per stay in a room, on the "[Room updater]" scene object: turns the other participants into
// actors, keeps a client tick in step with the server's, relays animations and reports the local
// position every send period while the rooms service allows it. Main thread.
class RoomUpdater : public Engine::Component {
public:
    explicit RoomUpdater(std::shared_ptr<IRoomActors> actors);

    // Starts the updater on the host's current room. serverTickRate: seconds per server tick;
    // sendPositionTickRate: seconds between position sends.
    void Init(float serverTickRate, float sendPositionTickRate, RoomType roomType,
              std::shared_ptr<IRoomUpdaterHost> host);
    // Deactivates every spawned remote player's object (they stay spawned).
    void HideAllPlayers();

    // One frame at frame-clock time `time` seconds (the frame hook runs it with the engine clock).
    void Step(float time);

    std::uint16_t CurrentClientTick() const { return _currentClientTick; }
    std::uint16_t InterpolationTick() const { return _interpolationTick; }
    // nullptr when that id is not spawned.
    NetworkPlayer* SpawnedPlayer(std::uint16_t roomPlayerId) const;
    std::size_t SpawnedCount() const { return _spawnedPlayers.size(); }

    static const char* RemotePlayerStaticId(RoomType roomType);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subscribe();
    void Unsubscribe();
    void PlayerAdd(const std::shared_ptr<RoomPlayer>& player);
    void PlayerRemove(std::uint16_t playerId);
    void OnRoomUpdated();
    void PlayerPlayAnimation(std::uint16_t playerId,
                             GameShared::User::Data::CharacterAnimationType animation);
    void SendPlayerPosition(float time);

    std::uint16_t _ticksDivergenceTolerance = 3;
    std::uint16_t _ticksBetweenPositionUpdates = 4;
    std::uint16_t _currentClientTick = 0;
    std::uint16_t _interpolationTick = 0;
    float _serverTickRate = 0.0f;
    float _sendPositionTickRate = 0.0f;
    RoomType _roomType = RoomType::Arena;
    bool _initialized = false;
    bool _subscribed = false;
    float _lastTickUpdateTime = 0.0f;
    float _lastTransformSendTime = 0.0f;
    bool _haveToSendFake = true;
    std::map<std::uint16_t, Engine::Ref<NetworkPlayer>> _spawnedPlayers;
    std::shared_ptr<IRoomUpdaterHost> _host;
    std::shared_ptr<Room> _currentRoom;
    bool _isSendingPosition = false;
    // The host's send under way while _isSendingPosition is set.
    Tasks::Task<void> _positionSend;
    std::shared_ptr<IRoomActors> _actors;
    Engine::Subscription _joined;
    Engine::Subscription _left;
    Engine::Subscription _updated;
    Engine::Subscription _animation;
};

}  // namespace Gameplay::Online
