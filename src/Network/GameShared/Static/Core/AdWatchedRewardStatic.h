/*
 * Keeps the reward and period of one config record, with its id in the base class; both members
 * are public and not const, so they can be reassigned.
 */
#pragma once

#include <string>

#include "Network/GameShared/Config/AdWatchedRewardConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class AdWatchedRewardStatic : public StaticObject<std::string> {
public:
    explicit AdWatchedRewardStatic(const ::GameShared::Config::AdWatchedRewardConfig& config)
        : StaticObject(config.StaticId), Reward(config.Reward), Period(config.Period) {}

    ::GameShared::Config::RewardConfig Reward;
    Wire::TimeSpan Period;
};

}  // namespace GameShared::Static::Core
