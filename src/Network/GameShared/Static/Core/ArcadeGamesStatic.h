#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Network/GameShared/Config/ArcadeGamesConfig.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/User/Data/ArcadeGameType.h"

namespace GameShared::Static::Core {

// When a running game's score reaches Points, the player earns ItemPair.
struct RewardCheckpoint {
    ::GameShared::Config::ItemPair ItemPair;
    std::uint32_t Points{};

    friend bool operator==(const RewardCheckpoint&, const RewardCheckpoint&) = default;
};

// The score-to-reward rule of one mini-game.
class ArcadeGameStatic {
public:
    ArcadeGameStatic(std::uint32_t pointsMin, std::uint32_t pointsMax,
                     ::GameShared::Config::RewardConfig rewardMax)
        : PointsMin(pointsMin), PointsMax(pointsMax), RewardMax(std::move(rewardMax)) {}

    std::uint32_t PointsMin;
    std::uint32_t PointsMax;
    ::GameShared::Config::RewardConfig RewardMax;

    // Nothing below PointsMin, RewardMax from PointsMax, the floored share of it in between.
    ::GameShared::Config::RewardConfig GetReward(std::uint32_t points) const;
    // The payouts of a running game, by score, such that what is paid at a score matches GetReward.
    // Built on the first call; later calls return the same list.
    const std::vector<RewardCheckpoint>& GetCheckPoints() const;

private:
    mutable std::shared_ptr<const std::vector<RewardCheckpoint>> _checkpoints;
};

class ArcadeGamesStatic : public StaticObject<> {
public:
    explicit ArcadeGamesStatic(const ::GameShared::Config::ArcadeGamesConfig& config)
        : FlappyBat(config.FlappyPointsMin, config.FlappyPointsMax, config.FlappyRewardMax),
          Dino(config.DinoPointsMin, config.DinoPointsMax, config.DinoRewardMax),
          MaxRewardsPerPeriod(config.MaxRewardsPerPeriod),
          RewardPeriod(config.RewardPeriod) {}

    ArcadeGameStatic FlappyBat;
    ArcadeGameStatic Dino;
    std::uint32_t MaxRewardsPerPeriod;
    Wire::TimeSpan RewardPeriod;

    // nullptr for None and unknown types.
    const ArcadeGameStatic* GetGame(User::Data::ArcadeGameType gameType) const;
};

}  // namespace GameShared::Static::Core
