#pragma once

#include <cstdint>

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct DailyCheckInRewardConfig {
    std::uint32_t StaticId{};  // check-in day number
    RewardConfig Reward;
    Wire::Text Visual;
    std::uint32_t Count{};  // count shown with the reward
};
WIRE_RECORD(DailyCheckInRewardConfig, (0, StaticId), (1, Reward), (2, Visual), (3, Count));

}  // namespace GameShared::Config
