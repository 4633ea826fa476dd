#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct RandomClanSkillEntryConfig {
    Wire::Text StaticId;
    std::int32_t Weight{};
    std::int32_t Level{};                   // of the skill granted
    Wire::List<Wire::Text> SkillIdsByClan;  // indexed by clan value
};
WIRE_RECORD(RandomClanSkillEntryConfig, (0, StaticId), (1, Weight), (2, Level), (3, SkillIdsByClan));

// A skill drawn by weight; which skill depends on the player's clan.
struct RandomClanSkillConfig {
    Wire::Text StaticId;
    Wire::List<RandomClanSkillEntryConfig> Entries;
};
WIRE_RECORD(RandomClanSkillConfig, (0, StaticId), (1, Entries));

}  // namespace GameShared::Config
