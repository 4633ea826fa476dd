/*
 * Copies one lair trap record and ties it to its zone by reference, with the zone level it asks
 * for, its defence chance, price and VIP flag.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Config/LairTrapConfig.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/Static/StaticRef.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Lair {

// Declared only, as the reference merely names it; the .cpp that creates the reference includes
// the full type.
class LairZoneStatic;

class LairTrapStatic : public StaticObject<std::string> {
public:
    LairTrapStatic(const ::GameShared::Config::LairTrapConfig& config, const Statics& statics);

    StaticRef<std::string, LairZoneStatic> LairZone;
    std::int32_t MinLevel;  // of the zone
    float DefenceChance;
    ::GameShared::Config::PriceConfig Price;
    bool OnlyVip;
};

}  // namespace GameShared::Static::Lair
