/*
 * Tells which player left which room and why, naming the player by room number only.
 */
#pragma once
// Push 12: a player left the room.

#include <cstdint>

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Room/Data/RoomLeaveReason.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Room::Message {

struct RoomPlayerLeaveMessage {
    MessageHeader Header;
    // Needed to read PlayerId, since that number has meaning only inside one room.
    Guid RoomId;
    // RoomPlayerId of the player who left.
    std::uint16_t PlayerId{};
    // Starts as Manual, the enumerator with value 0, until a reason is set.
    Data::RoomLeaveReason Reason{};

    RoomPlayerLeaveMessage() = default;
    RoomPlayerLeaveMessage(MessageHeader header, Guid roomId, std::uint16_t playerId,
                           Data::RoomLeaveReason reason)
        : Header(header), RoomId(roomId), PlayerId(playerId), Reason(reason) {}
};
WIRE_RECORD(RoomPlayerLeaveMessage, (0, Header), (1, RoomId), (2, PlayerId), (3, Reason));

}  // namespace GameShared::Room::Message
