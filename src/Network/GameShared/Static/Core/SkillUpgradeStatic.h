/*
 * Copies one skill upgrade record into an object keyed by a 32-bit id, turning its five named
 * prices into one array read by position, so index 3 gives the Mythical price.
 */
#pragma once

#include <array>
#include <cstdint>

#include "Network/GameShared/Config/SkillUpgradeConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class SkillUpgradeStatic : public StaticObject<std::uint32_t> {
public:
    explicit SkillUpgradeStatic(const ::GameShared::Config::SkillUpgradeConfig& config)
        : StaticObject(config.StaticId),
          PriceByRarity{config.Common, config.Uncommon, config.Rare, config.Mythical, config.Legendary} {}

    // Common, Uncommon, Rare, Mythical, Legendary.
    std::array<std::uint32_t, 5> PriceByRarity;
};

}  // namespace GameShared::Static::Core
