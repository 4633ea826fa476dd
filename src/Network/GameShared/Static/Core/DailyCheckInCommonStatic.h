/*
 * Carries the one setting shared by the daily check-in, without an id.
 */
#pragma once

#include "Network/GameShared/Config/DailyCheckInCommonConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class DailyCheckInCommonStatic : public StaticObject<> {
public:
    explicit DailyCheckInCommonStatic(const ::GameShared::Config::DailyCheckInCommonConfig& config)
        : NextRewardPeriod(config.NextRewardTime) {}

    // Filled from NextRewardTime, but it is a length of time and not a moment.
    Wire::TimeSpan NextRewardPeriod;
};

}  // namespace GameShared::Static::Core
