#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct RandomSectSkillEntryConfig {
    Wire::Text StaticId;
    std::int32_t Weight{};
    std::int32_t Level{};                   // of the skill granted
    Wire::List<Wire::Text> SkillIdsBySect;  // indexed by sect value
    Wire::Text NoSectSkill;                 // for a player without a sect
};
WIRE_RECORD(RandomSectSkillEntryConfig, (0, StaticId), (1, Weight), (2, Level), (3, SkillIdsBySect),
            (4, NoSectSkill));

// A skill drawn by weight; which skill depends on the player's sect.
struct RandomSectSkillConfig {
    Wire::Text StaticId;
    Wire::List<RandomSectSkillEntryConfig> Entries;
};
WIRE_RECORD(RandomSectSkillConfig, (0, StaticId), (1, Entries));

}  // namespace GameShared::Config
