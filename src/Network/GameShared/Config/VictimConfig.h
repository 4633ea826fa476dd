/*
 * Carries one victim as a wire record: its id, visual, localization key and the reward attached to
 * it.
 */
#pragma once

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct VictimConfig {
    Wire::Text StaticId;
    Wire::Text Visual;
    RewardConfig Reward;
    Wire::Text LocalizationKey;
};
WIRE_RECORD(VictimConfig, (0, StaticId), (1, Visual), (2, Reward), (3, LocalizationKey));

}  // namespace GameShared::Config
