/*
 * Carries game-wide counts in two parallel halves, one for all time and one for the present
 * moment. Each half holds overall totals and a list with one record type per sect, and
 * GlobalStatisticsDto joins the two.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Network/GameShared/User/Data/RivuruvSect.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Data {

// All-time counts of one sect.
struct GlobalPersistentSectStatisticsDto {
    ::GameShared::User::Data::RivuruvSect Sect{};
    std::int64_t RivuruvsTotal{};
    std::int64_t UnionsTotal{};
};
// Key 0 is the sect here, while in the overall record key 0 is already a count, so the two layouts
// can't be swapped even though both have a RivuruvsTotal.
WIRE_RECORD(GlobalPersistentSectStatisticsDto, (0, Sect), (1, RivuruvsTotal), (2, UnionsTotal));

// Counts over all time.
struct GlobalPersistentStatisticsDto {
    std::int64_t RivuruvsTotal{};
    std::int64_t PvpFightsTotal{};
    std::int64_t RivuruvsAboveLevel3{};
    // Each entry names its own sect, so look an entry up by Sect rather than by its position in
    // the list.
    Wire::List<GlobalPersistentSectStatisticsDto> SectStatistics;
};
WIRE_RECORD(GlobalPersistentStatisticsDto, (0, RivuruvsTotal), (1, PvpFightsTotal), (2, RivuruvsAboveLevel3),
            (3, SectStatistics));

// Players of one sect online now.
struct GlobalOnlineSectStatisticsDto {
    ::GameShared::User::Data::RivuruvSect Sect{};
    std::int64_t RivuruvsTotal{};
    std::int64_t InSectRoom{};
};
WIRE_RECORD(GlobalOnlineSectStatisticsDto, (0, Sect), (1, RivuruvsTotal), (2, InSectRoom));

// Players online now.
struct GlobalOnlineStatisticsDto {
    std::int64_t RivuruvsTotal{};
    // A count within one room, as InSectRoom is for a sect's entry, while RivuruvsTotal is not
    // tied to a room.
    std::int64_t RivuruvsInArena{};
    std::int64_t RivuruvsAboveLevel3{};
    Wire::List<GlobalOnlineSectStatisticsDto> SectStatistics;
};
WIRE_RECORD(GlobalOnlineStatisticsDto, (0, RivuruvsTotal), (1, RivuruvsInArena), (2, RivuruvsAboveLevel3),
            (3, SectStatistics));

// Game-wide statistics: all-time counts and who is online now.
struct GlobalStatisticsDto {
    GlobalPersistentStatisticsDto PersistentStatistics;
    GlobalOnlineStatisticsDto OnlineStatistics;
};
WIRE_RECORD(GlobalStatisticsDto, (0, PersistentStatistics), (1, OnlineStatistics));

}  // namespace GameShared::Global::Data
