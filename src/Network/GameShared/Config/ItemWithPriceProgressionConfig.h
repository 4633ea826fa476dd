#pragma once

#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// An item whose price rises with each purchase in a period.
struct ItemWithPriceProgressionConfig {
    Wire::Text StaticId;
    Wire::List<PriceConfig> PriceProgression;  // first, second, ... purchase; the last holds for the rest
    RewardConfig Reward;
    TimeSpan ProgressionPeriod{};  // after it the price starts again from the first
};
WIRE_RECORD(ItemWithPriceProgressionConfig, (0, StaticId), (1, PriceProgression), (2, Reward),
            (3, ProgressionPeriod));

}  // namespace GameShared::Config
