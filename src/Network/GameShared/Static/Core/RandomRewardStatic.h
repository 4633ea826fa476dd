#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Network/GameShared/Config/RandomRewardConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace Engine {
class RandomSource;
}

namespace GameShared::Static::Core {

class RandomRewardStatic : public StaticObject<std::string> {
public:
    explicit RandomRewardStatic(const ::GameShared::Config::RandomRewardConfig& config);

    std::vector<::GameShared::Config::RandomRewardEntryConfig> Entries;
    std::int64_t TotalWeight = 0;

    // The reward of an entry chosen by weight with the caller's generator (one entry: no draw).
    // Throws WeightedChoiceException when no entry can win.
    const ::GameShared::Config::RewardConfig& GetReward(Engine::RandomSource& random) const;
};

}  // namespace GameShared::Static::Core
