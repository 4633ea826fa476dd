#pragma once

#include <optional>
#include <string>

#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Takes an ad reward; the watched ad stays empty (nil) when there is none.
struct TakeRewardForAdRequest {
    Wire::Text RewardForAdId;
    std::optional<::GameShared::User::Data::AdWatchedData> AdWatchedData;
};
WIRE_RECORD(TakeRewardForAdRequest, (0, RewardForAdId), (1, AdWatchedData));

}  // namespace GameShared::User::Rpc
