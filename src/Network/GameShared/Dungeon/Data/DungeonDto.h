#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Dungeon::Data {

// The current dungeon run; key 5 is unused.
struct DungeonDto {
    std::string DungeonScenarioId;
    std::vector<std::string> CompletedStationIds;
    std::vector<std::string> RewardTakenStationIds;
    DateTime CreatedAt{};
    bool IsClosed{};
    std::vector<std::string> EventsToResolve;
};
WIRE_RECORD(DungeonDto,
            (0, DungeonScenarioId), (1, CompletedStationIds), (2, RewardTakenStationIds), (3, CreatedAt),
            (4, IsClosed), (6, EventsToResolve));

}  // namespace GameShared::Dungeon::Data
