#pragma once

#include <cstdint>

#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct LairFacilityLevelConfig {
    Wire::Text StaticId;  // the facility id
    std::int32_t Level{};
    Wire::Text ZoneId;
    PriceConfig Price;  // of reaching this level
    float DestroyChance{};
    PriceConfig FixPrice;  // of repairing it
};
WIRE_RECORD(LairFacilityLevelConfig, (0, StaticId), (1, Level), (2, ZoneId), (3, Price), (4, DestroyChance),
            (5, FixPrice));

struct LairFacilityConfig {
    Wire::Text StaticId;
    Wire::Text ZoneId;  // the lair zone it stands in
    Wire::List<LairFacilityLevelConfig> Levels;
};
WIRE_RECORD(LairFacilityConfig, (0, StaticId), (1, ZoneId), (2, Levels));

}  // namespace GameShared::Config
