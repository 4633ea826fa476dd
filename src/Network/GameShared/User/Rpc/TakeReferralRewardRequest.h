#pragma once

#include "Network/GameShared/User/Data/ReferralRewardType.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Takes a referred player's reward.
struct TakeReferralRewardRequest {
    ::GameShared::User::Data::ReferralRewardType Reward{};
};
WIRE_RECORD(TakeReferralRewardRequest, (0, Reward));

}  // namespace GameShared::User::Rpc
