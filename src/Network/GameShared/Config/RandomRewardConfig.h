/*
 * Describes weighted reward tables: each entry pairs a weight with a full reward, so one draw can
 * give several items.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct RandomRewardEntryConfig {
    Wire::Text StaticId;
    // Relative to the other entries: weights 1 and 3 give chances of 1/4 and 3/4.
    std::int32_t Weight{};
    RewardConfig Reward;
};
WIRE_RECORD(RandomRewardEntryConfig, (0, StaticId), (1, Weight), (2, Reward));

// A reward drawn by weight from its entries.
struct RandomRewardConfig {
    Wire::Text StaticId;
    Wire::List<RandomRewardEntryConfig> Entries;
};
WIRE_RECORD(RandomRewardConfig, (0, StaticId), (1, Entries));

}  // namespace GameShared::Config
