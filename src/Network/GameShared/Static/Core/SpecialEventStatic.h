/*
 * Holds the Halloween location id and the two ends of its period as copied from the config; it
 * neither compares them with a clock nor checks their order.
 */
#pragma once

#include <string>

#include "Network/GameShared/Config/SpecialEventConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class SpecialEventStatic : public StaticObject<> {
public:
    explicit SpecialEventStatic(const ::GameShared::Config::SpecialEventConfig& c)
        : HalloweenLocationId(c.HalloweenLocationId),
          StartOfHalloween(c.StartOfHalloween),
          EndOfHalloween(c.EndOfHalloween) {}

    std::string HalloweenLocationId;
    Wire::DateTime StartOfHalloween;
    Wire::DateTime EndOfHalloween;
};

}  // namespace GameShared::Static::Core
