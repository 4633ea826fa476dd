/*
 * Copies one lair guard record: the lair level it asks for, its defence chance, its use and
 * upgrade prices and a VIP flag. Its key is an IdLevel, not the plain string that zones,
 * facilities and traps use. The conditions are only stored here, not enforced.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Config/LairGuardConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Lair {

class LairGuardStatic : public StaticObject<::GameShared::Config::IdLevel> {
public:
    explicit LairGuardStatic(const ::GameShared::Config::LairGuardConfig& config)
        : StaticObject(config.StaticId),
          LairMinLevel(config.LairMinLevel),
          DefenceChance(config.DefenceChance),
          UsePrice(config.UsePrice),
          UpgradePrice(config.UpgradePrice),
          OnlyVip(config.OnlyVip) {}

    std::int32_t LairMinLevel;
    float DefenceChance;
    ::GameShared::Config::PriceConfig UsePrice;
    ::GameShared::Config::PriceConfig UpgradePrice;
    bool OnlyVip;
};

}  // namespace GameShared::Static::Lair
