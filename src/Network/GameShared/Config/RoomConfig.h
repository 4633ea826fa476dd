#pragma once
// A shared room that players walk in together.

#include <cstdint>

#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct RoomSpawnPoint {
    SharedVector3 Position;
    float ViewDirection{};  // degrees about the vertical axis
};
WIRE_RECORD(RoomSpawnPoint, (0, Position), (1, ViewDirection));

struct RoomConfig {
    Wire::Text StaticId;
    Wire::List<RoomSpawnPoint> SpawnPoints;
    SharedVector3 BoundsMin;
    SharedVector3 BoundsMax;
    std::int32_t MaxCapacity{};
    std::int32_t SecondsToKickInactive{};
    std::int32_t TickPerSecond{};
    PriceConfig MinimumPriceToEnter;  // what a player must at least hold
};
WIRE_RECORD(RoomConfig, (0, StaticId), (1, SpawnPoints), (2, BoundsMin), (3, BoundsMax), (4, MaxCapacity),
            (5, SecondsToKickInactive), (6, TickPerSecond), (7, MinimumPriceToEnter));

}  // namespace GameShared::Config
