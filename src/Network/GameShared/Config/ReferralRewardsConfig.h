#pragma once

#include <cstdint>

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// Rewards for referring players; each track pairs point thresholds with one reward per threshold.
struct ReferralRewardsConfig {
    RewardConfig Finish1Level;
    RewardConfig Finish3Level;
    RewardConfig Finish7Level;
    RewardConfig FirstPurchase;
    Wire::List<std::uint32_t> Points1Level;
    Wire::List<RewardConfig> Rewards1Level;
    Wire::List<std::uint32_t> Points7Level;
    Wire::List<RewardConfig> Rewards7Level;
    std::uint32_t ErReferralForReward{};
    Wire::List<std::uint32_t> PointsErLevel;
    Wire::List<RewardConfig> RewardsErLevel;
    float UsdForReferralPoints{};  // US dollars of referred purchases per point
    RewardConfig RewardForReferralPoint;
};
WIRE_RECORD(ReferralRewardsConfig, (0, Finish1Level), (1, Finish3Level), (2, Finish7Level),
            (3, FirstPurchase), (4, Points1Level), (5, Rewards1Level), (6, Points7Level), (7, Rewards7Level),
            (8, ErReferralForReward), (9, PointsErLevel), (10, RewardsErLevel), (11, UsdForReferralPoints),
            (12, RewardForReferralPoint));

}  // namespace GameShared::Config
