#pragma once
// Daily check-in state; both fields are empty before the first reward.

#include <cstdint>
#include <optional>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct DailyCheckInDto {
    std::optional<std::uint32_t> LastTakenRewardIndex;
    std::optional<std::int64_t> LastTakenRewardPeriod;
};
WIRE_RECORD(DailyCheckInDto, (0, LastTakenRewardIndex), (1, LastTakenRewardPeriod));

}  // namespace GameShared::User::Data
