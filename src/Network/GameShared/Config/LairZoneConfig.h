#pragma once

#include <cstdint>

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct LairZoneLevelConfig {
    Wire::Text StaticId;  // the zone id
    std::int32_t Level{};
    RewardConfig Reward;
    Wire::List<Wire::Text> DestroyableActors;  // block the zone at this level; may be nil
    Wire::Text Location;
    float DefenceChance{};
};
WIRE_RECORD(LairZoneLevelConfig, (0, StaticId), (1, Level), (2, Reward), (3, DestroyableActors),
            (4, Location), (5, DefenceChance));

struct LairZoneConfig {
    Wire::Text StaticId;
    Wire::List<LairZoneLevelConfig> Levels;
};
WIRE_RECORD(LairZoneConfig, (0, StaticId), (1, Levels));

}  // namespace GameShared::Config
