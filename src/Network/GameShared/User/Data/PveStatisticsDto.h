#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

// Fights against computer-controlled opponents and victims bitten.
struct PveStatisticsDto {
    std::uint32_t FightWins{};
    std::uint32_t FightLoses{};
    std::uint32_t Victims{};
};
WIRE_RECORD(PveStatisticsDto, (0, FightWins), (1, FightLoses), (2, Victims));

}  // namespace GameShared::User::Data
