/*
 * Carries the state of one dungeon run as a wire record, which the responses that return a dungeon
 * embed.
 */
#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Dungeon::Data {

// The current dungeon run; key 5 is unused.
struct DungeonDto {
    Wire::Text DungeonScenarioId;
    Wire::List<Wire::Text> CompletedStationIds;
    // Kept apart from CompletedStationIds, so a station can be listed as completed while its
    // reward is still to be taken.
    Wire::List<Wire::Text> RewardTakenStationIds;
    DateTime CreatedAt{};
    bool IsClosed{};
    Wire::List<Wire::Text> EventsToResolve;
};
WIRE_RECORD(DungeonDto, (0, DungeonScenarioId), (1, CompletedStationIds), (2, RewardTakenStationIds),
            (3, CreatedAt), (4, IsClosed), (6, EventsToResolve));

}  // namespace GameShared::Dungeon::Data
