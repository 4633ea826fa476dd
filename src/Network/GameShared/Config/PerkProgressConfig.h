/*
 * Holds two lists read side by side: one level picks both a chance and a price, so their order
 * must agree.
 */
#pragma once

#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// Equipment upgrades, indexed by level.
struct PerkProgressConfig {
    Wire::List<float> ChancesByLevel;
    Wire::List<PriceConfig> UpgradePriceByLevel;
};
WIRE_RECORD(PerkProgressConfig, (0, ChancesByLevel), (1, UpgradePriceByLevel));

}  // namespace GameShared::Config
