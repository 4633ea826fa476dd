#pragma once
// Answers of joining the arena and the sect room.

#include "Network/GameShared/Room/Data/JoinRoomResult.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Room::Rpc {

struct JoinArenaResponse {
    Data::JoinRoomResult Result;
};
WIRE_RECORD(JoinArenaResponse, (0, Result));

struct JoinSectResponse {
    Data::JoinRoomResult Result;
};
WIRE_RECORD(JoinSectResponse, (0, Result));

}  // namespace GameShared::Room::Rpc
