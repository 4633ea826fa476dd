#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Network/GameShared/Config/LairZoneConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Lair {

struct LairZoneLevelStatic {
    std::int32_t Level{};
    ::GameShared::Config::RewardConfig Reward;
    float DefenceChance{};
};

// A zone of the lair with its levels. Blockers and location are those of its first level.
class LairZoneStatic : public StaticObject<std::string> {
public:
    // Throws NullReferenceException for an absent level list, std::out_of_range for an empty one.
    explicit LairZoneStatic(const ::GameShared::Config::LairZoneConfig& config);

    std::vector<LairZoneLevelStatic> Levels;  // in record order
    std::vector<std::string> DestroyableActorBlockers;
    std::int32_t MaxLevel = 0;  // the highest level, at least 0
    std::string Location;

    // The first level with this number; nullptr when there is none.
    const LairZoneLevelStatic* GetLevel(std::int32_t level) const;
};

}  // namespace GameShared::Static::Lair
