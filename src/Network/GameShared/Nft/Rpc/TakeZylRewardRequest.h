#pragma once

#include <cstdint>
#include <optional>

#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Rpc {

// Claims a token reward. MexcUid goes with an exchange-registration reward,
// RepeatableIndex with a repeatable one; both stay empty (nil) otherwise.
struct TakeZylRewardRequest {
    ::GameShared::Nft::Data::ZylReward Reward{};
    std::optional<std::int64_t> MexcUid;
    std::optional<std::int32_t> RepeatableIndex;
};
WIRE_RECORD(TakeZylRewardRequest, (0, Reward), (1, MexcUid), (2, RepeatableIndex));

}  // namespace GameShared::Nft::Rpc
