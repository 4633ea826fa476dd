#pragma once

#include <cstdint>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/Config/RewardConfig.h"

namespace Gameplay::Ads {

// A reward and its form doubled by a watched ad.
class RewardWithAd {
public:
    RewardWithAd() = default;
    // Reward: the configuration's items one to one; RewardWithAdWatched: the configuration multiplied by
    // the static data's ad multiplier (1: the same items, 0: none). std::out_of_range for a count above
    // the 32-bit signed range.
    RewardWithAd(const GameShared::Config::RewardConfig& reward, std::uint32_t adWatchedRewardMultiplier);

    std::vector<Items::InventoryItemPair> Reward;
    std::vector<Items::InventoryItemPair> RewardWithAdWatched;
};

}  // namespace Gameplay::Ads
