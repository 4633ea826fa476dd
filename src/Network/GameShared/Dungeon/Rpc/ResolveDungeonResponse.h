#pragma once

#include "Network/GameShared/Dungeon/Data/DungeonDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Dungeon::Rpc {

// The settled dungeon and the server time of the answer.
struct ResolveDungeonResponse {
    ::GameShared::Dungeon::Data::DungeonDto Dungeon;
    DateTime ServerTime{};
};
WIRE_RECORD(ResolveDungeonResponse, (0, Dungeon), (1, ServerTime));

}  // namespace GameShared::Dungeon::Rpc
