#pragma once

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct MigrationConfig {
    RewardConfig GhoulEquipmentFirstLevel;  // granted to ghoul-clan players when their data are migrated
};
WIRE_RECORD(MigrationConfig, (0, GhoulEquipmentFirstLevel));

}  // namespace GameShared::Config
