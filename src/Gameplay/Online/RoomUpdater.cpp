#include "Gameplay/Online/RoomUpdater.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/OnlinePlayerActorConfiguration.h"
#include "Gameplay/Online/RoomTicks.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"

namespace Gameplay::Online {

namespace {

float TickSeconds(const Room& room) {
    return static_cast<float>(
        std::chrono::duration<double, std::milli>(room.RoomStatic().TickPeriod).count() / 1000.0);
}

}  // namespace

RoomUpdater::RoomUpdater(std::shared_ptr<IRoomActors> actors) : _actors(std::move(actors)) {
    if (!_actors) throw std::invalid_argument("RoomUpdater needs the location's actors");
}

const char* RoomUpdater::RemotePlayerStaticId(RoomType roomType) {
    switch (roomType) {
        case RoomType::Arena:
            return "arena_remote_player";
        case RoomType::Coven:
            return "coven_remote_player";
    }
    throw std::out_of_range("roomType");
}

void RoomUpdater::Init(float serverTickRate, float sendPositionTickRate, RoomType roomType,
                       std::shared_ptr<IRoomUpdaterHost> host) {
    if (!host) throw std::invalid_argument("RoomUpdater needs its rooms service");
    _host = std::move(host);
    _currentRoom = _host->CurrentRoom();
    _serverTickRate = serverTickRate;
    _sendPositionTickRate = sendPositionTickRate;
    _roomType = roomType;
    _initialized = true;
    Subscribe();
}

NetworkPlayer* RoomUpdater::SpawnedPlayer(std::uint16_t roomPlayerId) const {
    const auto found = _spawnedPlayers.find(roomPlayerId);
    return found == _spawnedPlayers.end() ? nullptr : found->second.Get();
}

void RoomUpdater::HideAllPlayers() {
    for (const auto& [id, player] : _spawnedPlayers)
        if (auto* live = player.Get()) live->GetGameObject()->SetActive(false);
}

void RoomUpdater::OnEnable() {
    Subscribe();
}

void RoomUpdater::OnDisable() {
    Unsubscribe();
}

void RoomUpdater::Update() {
    Step(static_cast<float>(Engine::Time::GameTime()));
}

void RoomUpdater::Subscribe() {
    if (_subscribed || !_currentRoom) return;
    _subscribed = true;
    _joined = _currentRoom->OnPlayerJoined.Subscribe(
        [this](const std::shared_ptr<RoomPlayer>& p) { PlayerAdd(p); });
    _left = _currentRoom->OnPlayerLeft.Subscribe([this](std::uint16_t id) { PlayerRemove(id); });
    _updated = _currentRoom->OnRoomUpdated.Subscribe([this] { OnRoomUpdated(); });
    _animation = _currentRoom->OnPlayerPlayAnimation.Subscribe(
        [this](std::uint16_t id, GameShared::User::Data::CharacterAnimationType animation) {
            PlayerPlayAnimation(id, animation);
        });
    _currentClientTick = _ticksBetweenPositionUpdates;
}

void RoomUpdater::Unsubscribe() {
    if (!_subscribed || !_currentRoom) return;
    _subscribed = false;
    _joined.Unsubscribe();
    _left.Unsubscribe();
    _updated.Unsubscribe();
    _animation.Unsubscribe();
}

void RoomUpdater::OnRoomUpdated() {
    const std::uint16_t server = _currentRoom->Tick.Value();
    if (std::abs(RoomTicks::Difference(_currentClientTick, server)) > _ticksDivergenceTolerance)
        _currentClientTick = server;
    _interpolationTick = static_cast<std::uint16_t>(_currentClientTick - _ticksBetweenPositionUpdates);
    for (const auto& [id, player] : _currentRoom->ActiveRoomPlayers()) {
        const auto spawned = _spawnedPlayers.find(id);
        if (spawned != _spawnedPlayers.end()) {
            if (auto* live = spawned->second.Get())
                live->UpdateState(*player, _currentClientTick, _interpolationTick);
        } else if (!player->IsLocalPlayer) {
            PlayerAdd(player);
        }
    }
}

void RoomUpdater::PlayerAdd(const std::shared_ptr<RoomPlayer>& player) {
    // The same participant once only: a second actor would be left behind by its removal.
    if (_spawnedPlayers.contains(player->Id)) return;
    const std::string name =
        player->CustomizationInfo ? player->CustomizationInfo->Name().Value() : std::string();
    auto configuration = std::make_shared<OnlinePlayerActorConfiguration>(
        "remote player [" + name + "]", RemotePlayerStaticId(_roomType), player->Position,
        Engine::Vector3(0.0f, player->YRotation, 0.0f));
    NetworkPlayer* networkPlayer = _actors->CreateRemotePlayer(std::move(configuration));
    if (!networkPlayer) {
        Engine::Debug::LogError(Engine::Format("Remote player [{0}] has no network player", player->Id));
        return;
    }
    networkPlayer->Init(player, TickSeconds(*_currentRoom), _currentClientTick, _interpolationTick);
    networkPlayer->UpdateState(*player, _currentClientTick, _interpolationTick);
    _spawnedPlayers.emplace(player->Id, Engine::Ref<NetworkPlayer>(networkPlayer));
}

void RoomUpdater::PlayerRemove(std::uint16_t playerId) {
    const auto spawned = _spawnedPlayers.find(playerId);
    if (spawned == _spawnedPlayers.end()) return;
    if (auto* live = spawned->second.Get()) _actors->DestroyRemotePlayer(*live);
    _spawnedPlayers.erase(spawned);
}

void RoomUpdater::PlayerPlayAnimation(std::uint16_t playerId,
                                      GameShared::User::Data::CharacterAnimationType animation) {
    if (auto* player = SpawnedPlayer(playerId)) player->TriggerAnimation(animation);
}

void RoomUpdater::Step(float time) {
    if (!_initialized || !_host->CanSendPosition()) return;
    if (!_actors->LocalPlayerTransform()) return;
    for (const auto& [id, player] : _spawnedPlayers)
        if (auto* live = player.Get()) live->UpdateTicks(_currentClientTick, _interpolationTick);
    if (!_host->IsInRoom()) return;
    if (time > _lastTransformSendTime + _sendPositionTickRate) SendPlayerPosition(time);
    if (time >= _lastTickUpdateTime + _serverTickRate) {
        _lastTickUpdateTime = time;
        ++_currentClientTick;
    }
}

// A plain call, not a coroutine: the frame step starts it five times a second and it must cost no heap
// frame. The host's send is held and looked at on the next due send.
void RoomUpdater::SendPlayerPosition(float time) {
    if (_isSendingPosition) {
        if (!_positionSend.IsCompleted()) return;
        // The flag is released on every end of a send, failed ones too, or sends would stop for the rest
        // of the stay. Dropping the ended task reports a failure to the unobserved-failure handler.
        _positionSend = {};
        _isSendingPosition = false;
    }
    // A send waits for the connection: the next frame looks again, and the yaw and position are read
    // when the send goes.
    if (!_host->IsNetworkReady()) return;
    Engine::Transform* transform = _actors->LocalPlayerTransform();
    if (!transform) return;
    // All zero (the bounds' minimum corner) stands for "no position" while the player is busy, once more
    // after it is free again, and on the first send.
    GameShared::Room::Data::PackedPosition packed{};
    if (!_actors->IsLocalPlayerInMainState())
        _haveToSendFake = true;
    else if (_haveToSendFake)
        _haveToSendFake = false;
    else
        packed = GameShared::Room::Data::PackedPosition::FromVector3(transform->Position(),
                                                                     _currentRoom->RoomStatic().Bounds);
    _isSendingPosition = true;
    _lastTransformSendTime = time;
    try {
        _positionSend = _host->SendLocalPlayerPosition(packed, transform->EulerAngles().y);
    } catch (...) {
        // No send is held: the next due send goes.
        Engine::Debug::LogException(std::current_exception());
    }
}

}  // namespace Gameplay::Online
