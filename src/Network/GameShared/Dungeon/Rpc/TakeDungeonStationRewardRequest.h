#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Dungeon::Rpc {

// Takes a station's reward; keys 0 and 1 are unused.
struct TakeDungeonStationRewardRequest {
    Wire::Text StationId;
};
WIRE_RECORD(TakeDungeonStationRewardRequest, (2, StationId));

}  // namespace GameShared::Dungeon::Rpc
