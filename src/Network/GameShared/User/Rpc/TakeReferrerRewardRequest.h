#pragma once

#include <cstdint>

#include "Network/GameShared/User/Data/ReferrerRewardType.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Takes one reward of a referrer milestone.
struct TakeReferrerRewardRequest {
    ::GameShared::User::Data::ReferrerRewardType Reward{};
    std::uint32_t Index{};
};
WIRE_RECORD(TakeReferrerRewardRequest, (0, Reward), (1, Index));

}  // namespace GameShared::User::Rpc
