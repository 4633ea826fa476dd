#pragma once

#include <cstdint>

namespace GameShared::Room::Data {

// Why a player left a room.
enum class RoomLeaveReason : std::uint8_t {
    Manual = 0,
    Timeout = 1,
    PvpStartInitiator = 2,
    PvpStartTarget = 3,
};

}  // namespace GameShared::Room::Data
