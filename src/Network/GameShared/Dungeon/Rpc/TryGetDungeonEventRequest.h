#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Dungeon::Rpc {

// Asks for an event on the way between two stations.
struct TryGetDungeonEventRequest {
    Wire::Text StationIdFrom;
    Wire::Text StationIdTo;
};
WIRE_RECORD(TryGetDungeonEventRequest, (0, StationIdFrom), (1, StationIdTo));

}  // namespace GameShared::Dungeon::Rpc
