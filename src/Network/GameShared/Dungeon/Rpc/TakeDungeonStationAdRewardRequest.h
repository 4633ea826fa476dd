#pragma once

#include <string>

#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Dungeon::Rpc {

// Takes a station's ad reward with the watched ad.
struct TakeDungeonStationAdRewardRequest {
    Wire::Text DungeonId;
    Wire::Text StationId;
    ::GameShared::User::Data::AdWatchedData AdWatchedData;
};
WIRE_RECORD(TakeDungeonStationAdRewardRequest, (0, DungeonId), (1, StationId), (2, AdWatchedData));

}  // namespace GameShared::Dungeon::Rpc
