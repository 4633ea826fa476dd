#pragma once

#include <cstdint>
#include <optional>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Index and period of the reward just taken; both empty when none was taken.
struct TakeDailyCheckInResponse {
    std::optional<std::uint32_t> CurrentRewardIndex;
    std::optional<std::int64_t> LastRewardTakenPeriod;
};
WIRE_RECORD(TakeDailyCheckInResponse, (0, CurrentRewardIndex), (1, LastRewardTakenPeriod));

}  // namespace GameShared::User::Rpc
