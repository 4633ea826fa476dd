/*
 * Gathers the referral rewards: single rewards for milestones, three pairs of point and reward
 * lists, and the values for turning spending into points. All of it is copied from the
 * configuration at construction; no reward is granted or chosen here.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Network/GameShared/Config/ReferralRewardsConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class ReferralRewardsStatic : public StaticObject<> {
public:
    explicit ReferralRewardsStatic(const ::GameShared::Config::ReferralRewardsConfig& c)
        : Finish1Level(c.Finish1Level),
          Finish3Level(c.Finish3Level),
          Finish7Level(c.Finish7Level),
          FirstPurchase(c.FirstPurchase),
          Points1Level(c.Points1Level.begin(), c.Points1Level.end()),
          Rewards1Level(c.Rewards1Level.begin(), c.Rewards1Level.end()),
          Points7Level(c.Points7Level.begin(), c.Points7Level.end()),
          Rewards7Level(c.Rewards7Level.begin(), c.Rewards7Level.end()),
          ErReferralForReward(c.ErReferralForReward),
          PointsErLevel(c.PointsErLevel.begin(), c.PointsErLevel.end()),
          RewardsErLevel(c.RewardsErLevel.begin(), c.RewardsErLevel.end()),
          UsdForReferralPoints(c.UsdForReferralPoints),
          RewardForReferralPoint(c.RewardForReferralPoint) {}

    ::GameShared::Config::RewardConfig Finish1Level;
    ::GameShared::Config::RewardConfig Finish3Level;
    ::GameShared::Config::RewardConfig Finish7Level;
    ::GameShared::Config::RewardConfig FirstPurchase;
    // Each Points list is copied apart from its Rewards list, in configured order, without sorting
    // or comparing lengths. Code that walks a pair by index must bound the index by both sizes.
    std::vector<std::uint32_t> Points1Level;
    std::vector<::GameShared::Config::RewardConfig> Rewards1Level;
    std::vector<std::uint32_t> Points7Level;
    std::vector<::GameShared::Config::RewardConfig> Rewards7Level;
    std::uint32_t ErReferralForReward;
    std::vector<std::uint32_t> PointsErLevel;
    std::vector<::GameShared::Config::RewardConfig> RewardsErLevel;
    // A binary float: an amount such as 0.1 has no exact value, so repeated sums drift.
    float UsdForReferralPoints;
    ::GameShared::Config::RewardConfig RewardForReferralPoint;
};

}  // namespace GameShared::Static::Core
