#pragma once

#include <cstdint>

#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// Skill upgrade prices, boosters and phrase books.
struct SkillCommonConfig {
    Wire::List<PriceConfig> UpgradePriceByLevel;
    std::uint32_t SkillsInBooster{};
    Wire::List<std::uint32_t> BoosterRarityRandom;     // weights of the ordinary cards' rarities
    Wire::List<std::uint32_t> BoosterRaritiesDefined;  // per guaranteed card: its lowest rarity
    Wire::List<PriceConfig> BoosterPriceProgression;   // one per purchase within a period
    TimeSpan BoosterProgressionPeriod{};
    Wire::List<std::uint32_t> BoosterRarityDefined;  // weights of the guaranteed cards' rarities
    std::uint32_t PhrasesInBook{};
};
WIRE_RECORD(SkillCommonConfig, (0, UpgradePriceByLevel), (1, SkillsInBooster), (2, BoosterRarityRandom),
            (3, BoosterRaritiesDefined), (4, BoosterPriceProgression), (5, BoosterProgressionPeriod),
            (6, BoosterRarityDefined), (7, PhrasesInBook));

}  // namespace GameShared::Config
