/*
 * Copies one trophy road level, keyed by a 32-bit id, with its points and two rewards. Either
 * reward may be missing, so test the optional before reading it.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "Network/GameShared/Config/TrophyRoadLevelConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class TrophyRoadLevelStatic : public StaticObject<std::uint32_t> {
public:
    explicit TrophyRoadLevelStatic(const ::GameShared::Config::TrophyRoadLevelConfig& c)
        : StaticObject(c.StaticId), Points(c.Points), FreeReward(c.FreeReward), PaidReward(c.PaidReward) {}

    std::uint32_t Points;
    std::optional<::GameShared::Config::RewardConfig> FreeReward;
    std::optional<::GameShared::Config::RewardConfig> PaidReward;
};

}  // namespace GameShared::Static::Core
