#pragma once

#include <cstdint>

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// One level of a lair guard.
struct LairGuardConfig {
    IdLevel StaticId;
    std::int32_t LairMinLevel{};
    float DefenceChance{};
    PriceConfig UsePrice;
    PriceConfig UpgradePrice;  // to the next level
    bool OnlyVip{};
};
WIRE_RECORD(LairGuardConfig, (0, StaticId), (1, LairMinLevel), (2, DefenceChance), (3, UsePrice),
            (4, UpgradePrice), (5, OnlyVip));

}  // namespace GameShared::Config
