#pragma once
// Battle and bite counters, in total and per location.

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct RivuruvStatisticsDto {
    std::uint32_t EnemyKills{};
    std::uint32_t VictimBites{};
    // Superseded by InventoryDto::Customizations; still on the wire.
    std::uint32_t Customizations{};
    std::uint32_t BattlesLost{};

    // Counter by counter; each sum wraps at 32 bits like the server's.
    friend RivuruvStatisticsDto operator+(const RivuruvStatisticsDto& a, const RivuruvStatisticsDto& b) {
        return {a.EnemyKills + b.EnemyKills, a.VictimBites + b.VictimBites,
                a.Customizations + b.Customizations, a.BattlesLost + b.BattlesLost};
    }
};
WIRE_RECORD(RivuruvStatisticsDto, (0, EnemyKills), (1, VictimBites), (2, Customizations), (3, BattlesLost));

struct RivuruvLocationStatisticsDto {
    RivuruvStatisticsDto Statistics;
    Wire::Text LocationStaticId;
    Wire::Text LocationGrainId;
};
WIRE_RECORD(RivuruvLocationStatisticsDto, (0, Statistics), (1, LocationStaticId), (2, LocationGrainId));

}  // namespace GameShared::User::Data
