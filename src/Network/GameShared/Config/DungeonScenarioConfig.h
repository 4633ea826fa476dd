#pragma once
// A timed dungeon: the entries of its graph of stations.

#include "Network/GameShared/Config/DungeonEntryRole.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct DungeonScenarioEntryConfig {
    Wire::Text StaticId;
    Wire::Text StationId;
    Wire::List<Wire::Text> Enemies;
    DungeonEntryRole Role{};
    RewardConfig Reward;
    bool Enabled{};
    Wire::Text Icon;                // may be nil
    Wire::Text LocationScenarioId;  // played at the entry; may be nil
};
WIRE_RECORD(DungeonScenarioEntryConfig, (0, StaticId), (1, StationId), (2, Enemies), (3, Role), (4, Reward),
            (5, Enabled), (6, Icon), (7, LocationScenarioId));

struct DungeonScenarioConfig {
    Wire::Text StaticId;
    Wire::List<DungeonScenarioEntryConfig> Entries;
};
WIRE_RECORD(DungeonScenarioConfig, (0, StaticId), (1, Entries));

}  // namespace GameShared::Config
