#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Lair/Data/LairFacilityProgressDto.h"
#include "Network/GameShared/Lair/Data/LairGuardProgressDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Data {

// The lair: facility levels, the last reward time, traps and guards.
struct LairProgressDto {
    Wire::List<LairFacilityProgressDto> Facilities;
    DateTime LastRewardGiveTime{};
    Wire::List<Wire::Text> ActiveTraps;
    Wire::List<LairGuardProgressDto> Guards;
};
WIRE_RECORD(LairProgressDto, (0, Facilities), (1, LastRewardGiveTime), (2, ActiveTraps), (3, Guards));

}  // namespace GameShared::Lair::Data
