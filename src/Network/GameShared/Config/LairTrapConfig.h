/*
 * Describes a lair trap: the zone it belongs to, the minimum zone level, its defence chance and
 * its price. OnlyVip is false unless set.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct LairTrapConfig {
    Wire::Text StaticId;
    Wire::Text ZoneStaticId;  // the lair zone it guards
    std::int32_t ZoneMinLevel{};
    float DefenceChance{};
    PriceConfig Price;
    bool OnlyVip{};
};
WIRE_RECORD(LairTrapConfig, (0, StaticId), (1, ZoneStaticId), (2, ZoneMinLevel), (3, DefenceChance),
            (4, Price), (5, OnlyVip));

}  // namespace GameShared::Config
