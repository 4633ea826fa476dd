#pragma once

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct AdWatchedRewardConfig {
    Wire::Text StaticId;
    RewardConfig Reward;
    TimeSpan Period{};  // the reward can be taken once within it
};
WIRE_RECORD(AdWatchedRewardConfig, (0, StaticId), (1, Reward), (2, Period));

}  // namespace GameShared::Config
