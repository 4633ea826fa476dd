/*
 * Copies two per-level tables, upgrade chances and upgrade prices, into vectors of its own. Their
 * lengths are not compared here, so an index checked against one table must be checked against the
 * other before use there.
 */
#pragma once

#include <vector>

#include "Network/GameShared/Config/PerkProgressConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

// Equipment upgrades, indexed by level.
class PerkProgressStatic : public StaticObject<> {
public:
    explicit PerkProgressStatic(const ::GameShared::Config::PerkProgressConfig& c)
        : ConfigChancesByLevel(c.ChancesByLevel.begin(), c.ChancesByLevel.end()),
          UpgradePriceByLevel(c.UpgradePriceByLevel.begin(), c.UpgradePriceByLevel.end()) {}

    std::vector<float> ConfigChancesByLevel;
    std::vector<::GameShared::Config::PriceConfig> UpgradePriceByLevel;
};

}  // namespace GameShared::Static::Core
