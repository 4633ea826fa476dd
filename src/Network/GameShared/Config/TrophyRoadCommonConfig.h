/*
 * Carries the season's version, last main level and time bounds as one wire record, under keys 0
 * to 3.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct TrophyRoadCommonConfig {
    std::uint32_t Version{};  // of the season
    std::uint32_t LastMainLevel{};
    DateTime Start{};
    DateTime End{};
};
WIRE_RECORD(TrophyRoadCommonConfig, (0, Version), (1, LastMainLevel), (2, Start), (3, End));

}  // namespace GameShared::Config
