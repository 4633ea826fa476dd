#pragma once
// What the player sends about itself while in a room.

#include <cstdint>

#include "Network/GameShared/Room/Data/PackedPosition.h"
#include "Network/GameShared/User/Data/CharacterAnimationType.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Room::Rpc {

// An emotion the player plays.
struct PlayerRoomAnimationRequest {
    User::Data::CharacterAnimationType Animation{};
};
WIRE_RECORD(PlayerRoomAnimationRequest, (0, Animation));

struct SetRoomTransformRequest {
    Data::PackedPosition Position;
    // Facing as an angle byte (255 steps per 365 degrees).
    std::uint8_t ViewAngle{};
};
WIRE_RECORD(SetRoomTransformRequest, (0, Position), (1, ViewAngle));

}  // namespace GameShared::Room::Rpc
