#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Lair/Data/LairFacilityProgressDto.h"
#include "Network/GameShared/Lair/Data/LairGuardProgressDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Data {

// The lair: facility levels, the last reward time, traps and guards.
struct LairProgressDto {
    std::vector<LairFacilityProgressDto> Facilities;
    DateTime LastRewardGiveTime{};
    std::vector<std::string> ActiveTraps;
    std::vector<LairGuardProgressDto> Guards;
};
WIRE_RECORD(LairProgressDto, (0, Facilities), (1, LastRewardGiveTime), (2, ActiveTraps), (3, Guards));

}  // namespace GameShared::Lair::Data
