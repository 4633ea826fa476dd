#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Takes a trophy-road reward of the free or the paid track.
struct TakeTrophyRoadRewardRequest {
    std::uint32_t Level{};
    bool IsFree{};
};
WIRE_RECORD(TakeTrophyRoadRewardRequest, (0, Level), (1, IsFree));

}  // namespace GameShared::User::Rpc
