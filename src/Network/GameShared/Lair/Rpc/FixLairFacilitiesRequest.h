/*
 * Names the facilities to repair as a list of ids, so one request can cover several.
 */
#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Rpc {

// Repairs facilities.
struct FixLairFacilitiesRequest {
    Wire::List<Wire::Text> FacilityIds;
};
WIRE_RECORD(FixLairFacilitiesRequest, (0, FacilityIds));

}  // namespace GameShared::Lair::Rpc
