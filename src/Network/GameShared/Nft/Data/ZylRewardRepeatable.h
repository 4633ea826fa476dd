#pragma once

#include <cstdint>
#include <optional>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Data {

// State of one repeatable token reward. Held by reference (may be absent).
struct ZylRewardRepeatable {
    float Amount{};
    std::int32_t RepeatableIndex{};
    bool InProgress{};
    std::optional<DateTime> SentTime;
};
WIRE_RECORD(ZylRewardRepeatable, (0, Amount), (1, RepeatableIndex), (2, InProgress), (3, SentTime));

}  // namespace GameShared::Nft::Data
