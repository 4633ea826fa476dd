/*
 * Puts a message header in front of a room batch to form one push.
 */
#pragma once
// Push 10: the room state of one tick.

#include <utility>

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Room/Data/RoomBatch.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Room::Message {

struct RoomBatchMessage {
    MessageHeader Header;
    Data::RoomBatch RoomBatch;

    RoomBatchMessage() = default;
    // The batch is taken by value and moved in, so a caller that passes a temporary avoids copying
    // the player list.
    RoomBatchMessage(MessageHeader header, Data::RoomBatch roomBatch)
        : Header(header), RoomBatch(std::move(roomBatch)) {}
};
WIRE_RECORD(RoomBatchMessage, (0, Header), (1, RoomBatch));

}  // namespace GameShared::Room::Message
