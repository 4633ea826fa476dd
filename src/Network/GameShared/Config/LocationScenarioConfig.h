#pragma once

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct LocationScenarioConfig {
    Wire::Text StaticId;
    Wire::Text LocationId;
    Wire::List<Wire::Text> EnableActors;   // spawned while it runs; may be nil
    Wire::List<Wire::Text> DisableActors;  // despawned while it runs; may be nil
    RewardConfig CompleteReward;
    bool Enabled{};  // may be offered
    Wire::Text Group;
    Wire::Text LocationIdToUnlock;
    bool FromDungeon{};
};
WIRE_RECORD(LocationScenarioConfig, (0, StaticId), (1, LocationId), (2, EnableActors), (3, DisableActors),
            (4, CompleteReward), (5, Enabled), (6, Group), (7, LocationIdToUnlock), (8, FromDungeon));

}  // namespace GameShared::Config
