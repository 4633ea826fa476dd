#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Pvp/Data/PvpFullData.h"
#include "Network/GameShared/Pvp/Data/PvpHistoryEntry.h"
#include "Network/GameShared/Room/Data/JoinRoomResult.h"
#include "Network/GameShared/Room/Data/PackedPosition.h"
#include "Network/GameShared/Room/Data/RoomPlayerFullInfo.h"
#include "Network/GameShared/User/Data/CharacterAnimationType.h"
#include "Tasks/Task.h"

namespace Gameplay::Online {

// The game server's room and PvP commands as the rooms service and its states send them. A refused call
// raises ExceptionWithCode with its RpcErrorCode. AppOnlineRoomsServer is the running app's (the game
// network manager). Main thread.
class IOnlineRoomsServer {
public:
    virtual ~IOnlineRoomsServer() = default;

    virtual Tasks::Task<GameShared::Room::Data::JoinRoomResult> JoinArenaAsync() = 0;
    virtual Tasks::Task<GameShared::Room::Data::JoinRoomResult> JoinSectAsync() = 0;
    virtual Tasks::Task<void> LeaveRoomAsync() = 0;
    virtual Tasks::Task<std::vector<GameShared::Room::Data::RoomPlayerFullInfo>> GetRoomPlayersInfoAsync(
        std::vector<std::uint16_t> roomPlayerIds) = 0;
    virtual Tasks::Task<void> SendRoomTransformAsync(GameShared::Room::Data::PackedPosition position,
                                                     float angle) = 0;
    virtual Tasks::Task<void> SendPlayerRoomAnimationAsync(
        GameShared::User::Data::CharacterAnimationType animation) = 0;
    virtual Tasks::Task<void> SendPvpInviteAsync(std::int64_t rivuruvId, std::string playerStrategyName) = 0;
    virtual Tasks::Task<void> StartPvpAsync(std::int64_t rivuruvId, std::string playerStrategyName,
                                            std::string otherStrategyName) = 0;
    // The skill's place in the deck.
    virtual Tasks::Task<void> UsePvpSkillAsync(std::uint32_t skillIndex) = 0;
    virtual Tasks::Task<std::vector<GameShared::Pvp::Data::PvpHistoryEntry>> GetPvpHistoryAsync(
        std::int64_t rivuruvId) = 0;
    // Empty when the player has no running fight.
    virtual Tasks::Task<std::optional<GameShared::Pvp::Data::PvpFullData>> GetPvpFullDataAsync() = 0;
};

}  // namespace Gameplay::Online
