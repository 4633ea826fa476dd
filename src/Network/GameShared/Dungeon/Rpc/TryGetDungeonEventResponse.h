#pragma once

#include <optional>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Dungeon::Rpc {

// The event met on the way; empty when none.
struct TryGetDungeonEventResponse {
    Wire::Text DungeonEventId;
};
WIRE_RECORD(TryGetDungeonEventResponse, (0, DungeonEventId));

}  // namespace GameShared::Dungeon::Rpc
