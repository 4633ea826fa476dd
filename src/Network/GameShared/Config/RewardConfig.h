#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Network/GameShared/Config/ItemPair.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// A reward: amounts in order; an empty list is an empty reward. Ids may repeat.
struct RewardConfig {
    Wire::List<ItemPair> Items;

    RewardConfig() = default;
    explicit RewardConfig(std::vector<ItemPair> items) : Items(std::move(items)) {}

    // The shared empty reward.
    static const RewardConfig& Empty();
    static RewardConfig FromCurrency(std::string_view currencyId, std::uint32_t amount);

    bool IsEmpty() const { return Items.empty(); }
    // Count of the first entry with this id (ordinal), 0 when there is none.
    std::uint32_t GetAmount(std::string_view staticId) const;

    // a's entries as they are, then b's merged into the first entry of the same id or appended.
    static RewardConfig Add(const RewardConfig& a, const RewardConfig& b);
    // 1 gives `reward` itself, 0 the empty reward, else each count times the multiplier (wrapping).
    static RewardConfig Multiply(const RewardConfig& reward, std::uint32_t multiplier);
    // floor(count x percent) in single precision; entries that come to 0 are dropped.
    static RewardConfig Multiply(const RewardConfig& reward, float percent);

    // Same length, and every entry of a matches the count of b's first entry with its id.
    friend bool operator==(const RewardConfig& a, const RewardConfig& b);
};
WIRE_RECORD(RewardConfig, (0, Items));

}  // namespace GameShared::Config
