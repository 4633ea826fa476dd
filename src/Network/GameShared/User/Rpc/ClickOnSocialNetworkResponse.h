#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Whether the first click was rewarded.
struct ClickOnSocialNetworkResponse {
    bool RewardGiven{};
};
WIRE_RECORD(ClickOnSocialNetworkResponse, (0, RewardGiven));

}  // namespace GameShared::User::Rpc
