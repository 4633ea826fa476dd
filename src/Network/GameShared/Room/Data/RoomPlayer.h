#pragma once
// One player's entry in a room tick.

#include <cstdint>

#include "Network/GameShared/Room/Data/PackedPosition.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Room::Data {

struct RoomPlayer {
    // The player's number inside the room.
    std::uint16_t RoomPlayerId{};
    PackedPosition Position;
    // Facing as an angle byte (255 steps per 365 degrees).
    std::uint8_t ViewDirection{};
    bool IsBot{};
};
WIRE_RECORD(RoomPlayer, (0, RoomPlayerId), (1, Position), (2, ViewDirection), (3, IsBot));

}  // namespace GameShared::Room::Data
