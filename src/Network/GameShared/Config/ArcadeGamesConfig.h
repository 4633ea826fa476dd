#pragma once

#include <cstdint>

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// Rewards of the arcade mini-games: nothing below the minimum score, the full reward from the maximum.
struct ArcadeGamesConfig {
    std::uint32_t MaxRewardsPerPeriod{};
    TimeSpan RewardPeriod{};
    std::uint32_t FlappyPointsMin{};
    std::uint32_t FlappyPointsMax{};
    RewardConfig FlappyRewardMax;
    std::uint32_t DinoPointsMin{};
    std::uint32_t DinoPointsMax{};
    RewardConfig DinoRewardMax;
};
WIRE_RECORD(ArcadeGamesConfig, (0, MaxRewardsPerPeriod), (1, RewardPeriod), (2, FlappyPointsMin),
            (3, FlappyPointsMax), (4, FlappyRewardMax), (5, DinoPointsMin), (6, DinoPointsMax),
            (7, DinoRewardMax));

}  // namespace GameShared::Config
