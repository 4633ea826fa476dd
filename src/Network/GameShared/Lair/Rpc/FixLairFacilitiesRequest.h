#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Rpc {

// Repairs facilities.
struct FixLairFacilitiesRequest {
    std::vector<std::string> FacilityIds;
};
WIRE_RECORD(FixLairFacilitiesRequest, (0, FacilityIds));

}  // namespace GameShared::Lair::Rpc
