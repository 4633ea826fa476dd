/*
 * Turns one configured check-in reward into an object keyed by its numeric StaticId.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Config/DailyCheckInRewardConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class DailyCheckInRewardStatic : public StaticObject<std::uint32_t> {
public:
    explicit DailyCheckInRewardStatic(const ::GameShared::Config::DailyCheckInRewardConfig& config)
        : StaticObject(config.StaticId), Reward(config.Reward), Visual(config.Visual), Count(config.Count) {}

    ::GameShared::Config::RewardConfig Reward;
    std::string Visual;
    // Kept beside Reward as a separate number; the constructor neither derives it from the reward
    // nor multiplies the reward by it.
    std::uint32_t Count;
};

}  // namespace GameShared::Static::Core
