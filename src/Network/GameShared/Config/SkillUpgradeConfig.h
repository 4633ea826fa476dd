#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// Level-1 skills that an upgrade at one level takes, by rarity.
struct SkillUpgradeConfig {
    std::uint32_t StaticId{};  // the skill level
    std::uint32_t Common{};
    std::uint32_t Uncommon{};
    std::uint32_t Rare{};
    std::uint32_t Mythical{};
    std::uint32_t Legendary{};
};
WIRE_RECORD(SkillUpgradeConfig, (0, StaticId), (1, Common), (2, Uncommon), (3, Rare), (4, Mythical),
            (5, Legendary));

}  // namespace GameShared::Config
