#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Network/GameShared/Room/Data/RoomBatch.h"
#include "Network/GameShared/Room/Data/RoomPlayer.h"
#include "Network/GameShared/User/Data/CharacterAnimationType.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Utils/ObservableVars/Observable.h"

namespace GameShared::Static::Location {
class RoomStatic;
}
namespace Gameplay::Player {
class ICustomizationInfo;
}

namespace Gameplay::Online {

// The two kinds of room; code names say "Sect" for the coven.
enum class RoomType : std::uint8_t { Arena = 0, Coven = 1 };

// One participant of the joined room, the local player included.
class RoomPlayer {
public:
    RoomPlayer(bool isLocalPlayer, std::uint16_t id, std::int64_t rivuruvId,
               std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
               std::optional<GameShared::User::Data::VipCategory> vipCategory, Engine::Vector3 position,
               float yRotation, bool isBot);

    bool IsLocalPlayer;
    std::uint16_t Id;
    std::int64_t RivuruvId;
    std::shared_ptr<Player::ICustomizationInfo> CustomizationInfo;
    std::optional<GameShared::User::Data::VipCategory> VipCategory;
    // Follows the server's batches.
    Engine::Vector3 Position;
    // Where the player was when it joined; the local player is spawned there.
    const Engine::Vector3 DefaultPosition;
    // Degrees.
    float YRotation;
    const float DefaultYRotation;
    bool IsBot;
};

// The client's model of the joined room: its participants by room player id and the last server tick.
// Fed by the rooms flow's states; the server's word overwrites it. Main thread.
class Room {
public:
    using PlayerMap = std::map<std::uint16_t, std::shared_ptr<RoomPlayer>>;

    // roomStatic is required (std::invalid_argument): its bounds unpack the positions.
    Room(Online::RoomType roomType,
         std::shared_ptr<const GameShared::Static::Location::RoomStatic> roomStatic, std::int32_t onlineCount,
         std::string roomId, std::uint16_t localPlayerId);

    Engine::Event<const std::shared_ptr<RoomPlayer>&> OnPlayerJoined;
    Engine::Event<std::uint16_t> OnPlayerLeft;
    // After a batch was applied.
    Engine::Event<> OnRoomUpdated;
    Engine::Event<std::uint16_t, GameShared::User::Data::CharacterAnimationType> OnPlayerPlayAnimation;

    Online::RoomType RoomType() const { return _roomType; }
    const std::string& RoomId() const { return _roomId; }
    const GameShared::Static::Location::RoomStatic& RoomStatic() const { return *_roomStatic; }
    std::int32_t OnlineCount() const { return _onlineCount; }
    void SetOnlineCount(std::int32_t count) { _onlineCount = count; }
    const PlayerMap& ActiveRoomPlayers() const { return _activeRoomPlayers; }
    // The last server tick received.
    Utils::ObservableVars::Observable<std::uint16_t> Tick{"Tick", 0};
    // std::out_of_range while the local player is not in the room.
    RoomPlayer& LocalPlayer() const;

    // A second add of the same id is logged and ignored. refreshOnline: the online count becomes the
    // number of participants.
    void RoomPlayerAdd(const GameShared::Room::Data::RoomPlayer& roomPlayerData, std::int64_t rivuruvId,
                       std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
                       std::optional<GameShared::User::Data::VipCategory> vipCategory, bool refreshOnline);
    void RoomPlayerRemove(std::uint16_t playerId);
    void UpdateRoomState(const GameShared::Room::Data::RoomBatch& roomBatch);
    void RoomPlayerPlayAnimation(std::uint16_t playerId,
                                 GameShared::User::Data::CharacterAnimationType animation);
    // The first participant (by id) with that vampire id; nullptr when none.
    std::shared_ptr<RoomPlayer> GetPlayerByRivuruvId(std::int64_t rivuruvId) const;

private:
    Online::RoomType _roomType;
    std::string _roomId;
    std::shared_ptr<const GameShared::Static::Location::RoomStatic> _roomStatic;
    std::int32_t _onlineCount;
    PlayerMap _activeRoomPlayers;
    std::uint16_t _localPlayerId;
};

}  // namespace Gameplay::Online
