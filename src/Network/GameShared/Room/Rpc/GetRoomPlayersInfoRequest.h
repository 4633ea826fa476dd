#pragma once
// Public data of room players by their room numbers.

#include <cstdint>
#include <vector>

#include "Network/GameShared/Room/Data/RoomPlayerFullInfo.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Room::Rpc {

struct GetRoomPlayersInfoRequest {
    Wire::List<std::uint16_t> RoomPlayersIds;
};
WIRE_RECORD(GetRoomPlayersInfoRequest, (0, RoomPlayersIds));

// One entry per requested number, in the request's order.
struct GetRoomPlayersInfoResponse {
    Wire::List<Data::RoomPlayerFullInfo> RoomPlayersInfo;
};
WIRE_RECORD(GetRoomPlayersInfoResponse, (0, RoomPlayersInfo));

}  // namespace GameShared::Room::Rpc
