/*
 * Builds both item lists from one configuration at construction: with a multiplier of 2, an item
 * with count 5 has 5 in Reward and 10 in RewardWithAdWatched.
 */
#include "Gameplay/Ads/RewardWithAd.h"

namespace Gameplay::Ads {

RewardWithAd::RewardWithAd(const GameShared::Config::RewardConfig& reward,
                           std::uint32_t adWatchedRewardMultiplier)
    : Reward(Items::ItemPairArrayExtensions::ToInventoryItemPairs(reward.Items)),
      RewardWithAdWatched(Items::ItemPairArrayExtensions::ToInventoryItemPairs(
          GameShared::Config::RewardConfig::Multiply(reward, adWatchedRewardMultiplier).Items)) {}

}  // namespace Gameplay::Ads
