/*
 * Describes a paid token reward by its kind, approximate time, transaction and amount.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Data {

// One token reward that was paid out.
struct ZylRewardHistoryDto {
    ::GameShared::Nft::Data::ZylReward ZylReward{};
    DateTime SentApproximately{};
    Wire::Text Transaction;
    float Amount{};
    // Zero is also the default, so tell the kind of reward by ZylReward, not by this.
    std::int32_t RepeatableIndex{};
};
WIRE_RECORD(ZylRewardHistoryDto, (0, ZylReward), (1, SentApproximately), (2, Transaction), (3, Amount),
            (4, RepeatableIndex));

}  // namespace GameShared::Nft::Data
