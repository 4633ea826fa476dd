#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Rpc {

// Upgrades a facility to a level.
struct UpgradeLairFacilityRequest {
    Wire::Text FacilityId;
    std::int32_t TargetLevel{};
};
WIRE_RECORD(UpgradeLairFacilityRequest, (0, FacilityId), (1, TargetLevel));

}  // namespace GameShared::Lair::Rpc
