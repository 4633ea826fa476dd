/*
 * Turns one power level record into an object keyed by its numeric StaticId. The values are taken
 * over as configured, with no range checks and no comparison with neighbouring levels; the
 * location is kept as its string, not resolved to an object.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Network/GameShared/Config/PowerLevelConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class PowerLevelStatic : public StaticObject<std::uint32_t> {
public:
    explicit PowerLevelStatic(const ::GameShared::Config::PowerLevelConfig& c)
        : StaticObject(c.StaticId),
          GloryFragmentsForUpgrade(c.GloryFragments),
          LocationRequired(c.LocationRequired),
          UnionLimit(c.UnionLimit),
          StrategySlotsPvp(c.StrategySlotsPvp),
          StrategySlotsPve(c.StrategySlotsPve),
          StrategyPriority(c.StrategyPriority),
          StrategyMana(c.StrategyMana),
          PetSlots(c.PetSlots),
          PhrasesChance(c.PhrasesChance),
          FeatureUnlocks(c.FeatureUnlocks.begin(), c.FeatureUnlocks.end()) {}

    // Filled from the record's GloryFragments, the one value here whose name differs from its
    // source.
    std::uint32_t GloryFragmentsForUpgrade;
    std::string LocationRequired;  // empty: no location to complete first
    std::uint32_t UnionLimit;
    std::uint32_t StrategySlotsPvp;
    std::uint32_t StrategySlotsPve;
    std::uint32_t StrategyPriority;
    std::uint32_t StrategyMana;
    std::uint32_t PetSlots;
    float PhrasesChance;
    // Order and repeats are kept as configured, so a feature listed twice appears twice.
    std::vector<::GameShared::Config::PowerFeatureUnlockType> FeatureUnlocks;
};

}  // namespace GameShared::Static::Core
