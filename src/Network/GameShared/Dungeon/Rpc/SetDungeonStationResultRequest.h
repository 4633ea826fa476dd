/*
 * Carries the result of one station's fight as a wire record: success flag, health left, kills and
 * aid kits used, with the station's id at key 2.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Dungeon::Rpc {

// The outcome of a station's fight.
struct SetDungeonStationResultRequest {
    bool IsSuccess{};
    std::uint32_t HealthLeft{};
    Wire::Text StationId;
    std::uint32_t EnemiesKilled{};
    std::uint32_t AidKitsUsed{};
};
WIRE_RECORD(SetDungeonStationResultRequest, (0, IsSuccess), (1, HealthLeft), (2, StationId),
            (3, EnemiesKilled), (4, AidKitsUsed));

}  // namespace GameShared::Dungeon::Rpc
