/*
 * Keeps the participants of the joined room in a map by room player id and reports changes through
 * events, which RoomUpdater turns into actors. The map or the player is changed before the
 * matching event is raised, so a handler reads the new state. Positions arrive packed and are
 * unpacked with the bounds of the room's static record.
 */
#include "Gameplay/Online/Room.h"

#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"
#include "Utils/Extensions/NetworkExtensions.h"

namespace Gameplay::Online {

namespace {

// Used for the log text only: a value outside the enum gives "Unknown", where
// RoomUpdater::RemotePlayerStaticId throws.
const char* RoomTypeName(RoomType type) {
    switch (type) {
        case RoomType::Arena:
            return "Arena";
        case RoomType::Coven:
            return "Coven";
    }
    return "Unknown";
}

}  // namespace

// The starting position and yaw are stored twice: batches overwrite Position and YRotation, while
// the const defaults keep the values from the join.
RoomPlayer::RoomPlayer(bool isLocalPlayer, std::uint16_t id, std::int64_t rivuruvId,
                       std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
                       std::optional<GameShared::User::Data::VipCategory> vipCategory,
                       Engine::Vector3 position, float yRotation, bool isBot)
    : IsLocalPlayer(isLocalPlayer),
      Id(id),
      RivuruvId(rivuruvId),
      CustomizationInfo(std::move(customizationInfo)),
      VipCategory(vipCategory),
      Position(position),
      DefaultPosition(position),
      YRotation(yRotation),
      DefaultYRotation(yRotation),
      IsBot(isBot) {}

Room::Room(Online::RoomType roomType,
           std::shared_ptr<const GameShared::Static::Location::RoomStatic> roomStatic,
           std::int32_t onlineCount, std::string roomId, std::uint16_t localPlayerId)
    : _roomType(roomType),
      _roomId(std::move(roomId)),
      _roomStatic(std::move(roomStatic)),
      _onlineCount(onlineCount),
      _localPlayerId(localPlayerId) {
    // Tests the member, because the parameter was already moved from.
    if (!_roomStatic) throw std::invalid_argument("Room needs its room static record");
    Engine::Debug::Log(
        Engine::Format("new Room roomType: {0} onlineCount: {1} roomId: {2} localPlayerId: {3}",
                       RoomTypeName(_roomType), _onlineCount, _roomId, _localPlayerId));
}

RoomPlayer& Room::LocalPlayer() const {
    return *_activeRoomPlayers.at(_localPlayerId);
}

void Room::RoomPlayerAdd(const GameShared::Room::Data::RoomPlayer& roomPlayerData, std::int64_t rivuruvId,
                         std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
                         std::optional<GameShared::User::Data::VipCategory> vipCategory, bool refreshOnline) {
    const std::uint16_t id = roomPlayerData.RoomPlayerId;
    // On a duplicate id the first player object stays, the count is untouched and no join event is
    // raised.
    if (_activeRoomPlayers.contains(id)) {
        Engine::Debug::LogError(Engine::Format("Room player already added [{0}]", id));
        return;
    }
    Engine::Debug::Log(Engine::Format("AddRoomPlayer playerId: {0} rivuruvId {1}", id, rivuruvId));
    const Engine::Vector3 position = roomPlayerData.Position.ToVector3(_roomStatic->Bounds);
    const float yaw = Utils::Extensions::ToAngle(roomPlayerData.ViewDirection);
    auto player =
        std::make_shared<RoomPlayer>(id == _localPlayerId, id, rivuruvId, std::move(customizationInfo),
                                     vipCategory, position, yaw, roomPlayerData.IsBot);
    _activeRoomPlayers.emplace(id, player);
    // Without the refresh the count given earlier stands: with a count of 5 and a first player
    // added it stays 5, with the refresh it becomes 1.
    if (refreshOnline) _onlineCount = static_cast<std::int32_t>(_activeRoomPlayers.size());
    OnPlayerJoined.Invoke(player);
}

void Room::RoomPlayerRemove(std::uint16_t playerId) {
    Engine::Debug::Log(Engine::Format("RemoveRoomPlayer playerId: {0}", playerId));
    // Erasing an unknown id does nothing, yet the count is still recomputed and the event raised;
    // RoomUpdater ignores ids it has not spawned.
    _activeRoomPlayers.erase(playerId);
    _onlineCount = static_cast<std::int32_t>(_activeRoomPlayers.size());
    OnPlayerLeft.Invoke(playerId);
}

void Room::UpdateRoomState(const GameShared::Room::Data::RoomBatch& roomBatch) {
    // Set before the event below, as RoomUpdater reads the tick in its handler to correct its own
    // clock.
    Tick.SetValue(roomBatch.Tick);
    for (const auto& record : roomBatch.RoomPlayers) {
        const auto found = _activeRoomPlayers.find(record.RoomPlayerId);
        // A batch only moves known participants: an unknown id is skipped, and a player absent
        // from the batch keeps his last position.
        if (found == _activeRoomPlayers.end()) continue;
        found->second->Position = record.Position.ToVector3(_roomStatic->Bounds);
        found->second->YRotation = Utils::Extensions::ToAngle(record.ViewDirection);
    }
    OnRoomUpdated.Invoke();
}

void Room::RoomPlayerPlayAnimation(std::uint16_t playerId,
                                   GameShared::User::Data::CharacterAnimationType animation) {
    if (!_activeRoomPlayers.contains(playerId)) {
        Engine::Debug::LogError(Engine::Format("Room player not found [{0}]", playerId));
        return;
    }
    OnPlayerPlayAnimation.Invoke(playerId, animation);
}

// Scans the whole map, because its key is the room player id. If ids 3 and 7 share a vampire id, 3
// is returned.
std::shared_ptr<RoomPlayer> Room::GetPlayerByRivuruvId(std::int64_t rivuruvId) const {
    for (const auto& [id, player] : _activeRoomPlayers)
        if (player->RivuruvId == rivuruvId) return player;
    return nullptr;
}

}  // namespace Gameplay::Online
