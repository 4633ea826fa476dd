#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Data {

// The level of one lair facility.
struct LairFacilityProgressDto {
    Wire::Text FacilityId;
    std::int32_t Level{};
};
WIRE_RECORD(LairFacilityProgressDto, (0, FacilityId), (1, Level));

}  // namespace GameShared::Lair::Data
