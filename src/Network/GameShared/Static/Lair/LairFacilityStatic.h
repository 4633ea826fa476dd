#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Network/GameShared/Config/LairFacilityConfig.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/Static/StaticRef.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Lair {

class LairZoneStatic;

struct LairFacilityLevelStatic {
    std::int32_t Level{};
    ::GameShared::Config::PriceConfig Price;
    float DestroyChance{};
    ::GameShared::Config::PriceConfig FixPrice;
};

class LairFacilityStatic : public StaticObject<std::string> {
public:
    // Throws NullReferenceException for an absent level list.
    LairFacilityStatic(const ::GameShared::Config::LairFacilityConfig& config, const Statics& statics);

    StaticRef<std::string, LairZoneStatic> LairZone;
    std::vector<LairFacilityLevelStatic> Levels;  // in record order

    // The first level with this number: true and `result` set to it; false and nullptr otherwise.
    bool TryGetLevel(std::int32_t level, const LairFacilityLevelStatic*& result) const;
};

}  // namespace GameShared::Static::Lair
