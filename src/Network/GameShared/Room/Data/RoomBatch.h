#pragma once
// The state of every player of a room at one tick.

#include <cstdint>
#include <vector>

#include "Network/GameShared/Room/Data/RoomPlayer.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Room::Data {

struct RoomBatch {
    Wire::List<RoomPlayer> RoomPlayers;
    Guid RoomId;
    std::uint16_t Tick{};
};
WIRE_RECORD(RoomBatch, (0, RoomPlayers), (1, RoomId), (2, Tick));

}  // namespace GameShared::Room::Data
