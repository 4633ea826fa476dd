#pragma once
// What joining a room gives back.

#include <cstdint>
#include <string>

#include "Network/GameShared/Room/Data/RoomPlayer.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Room::Data {

struct JoinRoomResult {
    // The joining player's own entry: number, spawn position and direction.
    Data::RoomPlayer RoomPlayer;
    // The room instance as text; the pushes carry it as a Guid.
    Wire::Text RoomId;
    std::int32_t OnlineCount{};
};
WIRE_RECORD(JoinRoomResult, (0, RoomPlayer), (1, RoomId), (2, OnlineCount));

}  // namespace GameShared::Room::Data
