/*
 * Carries one trophy road level as a wire record: its number, its points and up to two rewards.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct TrophyRoadLevelConfig {
    std::uint32_t StaticId{};  // trophy road level
    std::uint32_t Points{};
    // Both rewards are optional, so a level without one differs from a level whose reward is
    // empty.
    std::optional<RewardConfig> FreeReward;
    std::optional<RewardConfig> PaidReward;
};
WIRE_RECORD(TrophyRoadLevelConfig, (0, StaticId), (1, Points), (2, FreeReward), (3, PaidReward));

}  // namespace GameShared::Config
