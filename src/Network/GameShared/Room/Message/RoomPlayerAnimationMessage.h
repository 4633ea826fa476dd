#pragma once
// Push 13: a player of the room plays an animation.

#include <cstdint>

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/User/Data/CharacterAnimationType.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Room::Message {

struct RoomPlayerAnimationMessage {
    MessageHeader Header;
    Guid RoomId;
    // RoomPlayerId of the player who plays it.
    std::uint16_t PlayerId{};
    User::Data::CharacterAnimationType Animation{};

    RoomPlayerAnimationMessage() = default;
    RoomPlayerAnimationMessage(MessageHeader header, Guid roomId, std::uint16_t playerId,
                               User::Data::CharacterAnimationType animation)
        : Header(header), RoomId(roomId), PlayerId(playerId), Animation(animation) {}
};
WIRE_RECORD(RoomPlayerAnimationMessage, (0, Header), (1, RoomId), (2, PlayerId), (3, Animation));

}  // namespace GameShared::Room::Message
