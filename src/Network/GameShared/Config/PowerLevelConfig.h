#pragma once

#include <cstdint>

#include "Network/GameShared/Config/PowerFeatureUnlockType.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct PowerLevelConfig {
    std::uint32_t StaticId{};        // power level index
    std::uint32_t GloryFragments{};  // needed to reach this level
    Wire::Text LocationRequired;     // nil: no location to complete first
    std::uint32_t UnionLimit{};
    std::uint32_t StrategySlotsPvp{};
    std::uint32_t StrategySlotsPve{};
    std::uint32_t StrategyPriority{};
    std::uint32_t StrategyMana{};
    std::uint32_t PetSlots{};
    float PhrasesChance{};                              // 0 to 1, per turn
    Wire::List<PowerFeatureUnlockType> FeatureUnlocks;  // nil: none
};
WIRE_RECORD(PowerLevelConfig, (0, StaticId), (1, GloryFragments), (2, LocationRequired), (3, UnionLimit),
            (4, StrategySlotsPvp), (5, StrategySlotsPve), (6, StrategyPriority), (7, StrategyMana),
            (8, PetSlots), (9, PhrasesChance), (10, FeatureUnlocks));

}  // namespace GameShared::Config
