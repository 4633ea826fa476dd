/*
 * Carries the location id and the start and end instants of the event as one wire record, under
 * keys 0 to 2.
 */
#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// The seasonal event.
struct SpecialEventConfig {
    Wire::Text HalloweenLocationId;
    DateTime StartOfHalloween{};
    DateTime EndOfHalloween{};
};
WIRE_RECORD(SpecialEventConfig, (0, HalloweenLocationId), (1, StartOfHalloween), (2, EndOfHalloween));

}  // namespace GameShared::Config
