/*
 * Records trophy road progress, with separate free and paid reward lists and a battle pass flag.
 * PlayerProgressDto holds it as an optional at key 55.
 */
#pragma once
// Trophy road (battle pass) state.

#include <cstdint>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct TrophyRoadDto {
    std::uint32_t Version{};
    std::uint32_t Level{};
    std::uint32_t Points{};
    bool BattlePassActive{};
    Wire::List<std::uint32_t> FreeRewards;
    Wire::List<std::uint32_t> PaidRewards;
};
WIRE_RECORD(TrophyRoadDto, (0, Version), (1, Level), (2, Points), (3, BattlePassActive), (4, FreeRewards),
            (5, PaidRewards));

}  // namespace GameShared::User::Data
