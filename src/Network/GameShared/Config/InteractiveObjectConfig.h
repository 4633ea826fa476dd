/*
 * Describes an object that can carry both a reward and damage. The three damage amounts are
 * separate and start at zero, so an object that sets none carries no damage.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct InteractiveObjectConfig {
    Wire::Text StaticId;
    Wire::Text Visual;
    Wire::Text Localization;  // localization key of its name
    RewardConfig Reward;
    std::uint32_t HpDamage{};
    std::uint32_t SunDamage{};
    std::uint32_t WaterDamage{};
};
WIRE_RECORD(InteractiveObjectConfig, (0, StaticId), (1, Visual), (2, Localization), (3, Reward),
            (4, HpDamage), (5, SunDamage), (6, WaterDamage));

}  // namespace GameShared::Config
