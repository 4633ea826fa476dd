/*
 * Joins a new player's tick entry and public data in one push, so the receiver needs no separate
 * query for them.
 */
#pragma once
// Push 11: a player entered the room.

#include <utility>

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Room/Data/RoomPlayer.h"
#include "Network/GameShared/Room/Data/RoomPlayerFullInfo.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Room::Message {

struct RoomPlayerJoinMessage {
    MessageHeader Header;
    Guid RoomId;
    // Its RoomPlayerId is the number by which the leave and animation pushes name this player.
    Data::RoomPlayer Player;
    Data::RoomPlayerFullInfo PlayerFullInfo;

    RoomPlayerJoinMessage() = default;
    // Only the full info is moved, as it holds texts and a list.
    RoomPlayerJoinMessage(MessageHeader header, Guid roomId, Data::RoomPlayer player,
                          Data::RoomPlayerFullInfo playerFullInfo)
        : Header(header), RoomId(roomId), Player(player), PlayerFullInfo(std::move(playerFullInfo)) {}
};
WIRE_RECORD(RoomPlayerJoinMessage, (0, Header), (1, RoomId), (2, Player), (3, PlayerFullInfo));

}  // namespace GameShared::Room::Message
