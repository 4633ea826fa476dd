#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct DailyCheckInCommonConfig {
    TimeSpan NextRewardTime{};  // from one check-in reward to the next
};
WIRE_RECORD(DailyCheckInCommonConfig, (0, NextRewardTime));

}  // namespace GameShared::Config
