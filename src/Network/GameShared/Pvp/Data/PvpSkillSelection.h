#pragma once
// Skill choices of a round, and a skill use.

#include <cstdint>
#include <optional>

#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Pvp::Data {

struct PvpEntitySkillSelected {
    std::int64_t RivuruvId{};
    // Empty when the fighter uses no skill this round.
    std::optional<Config::SkillId> SkillId;
};
WIRE_RECORD(PvpEntitySkillSelected, (0, RivuruvId), (1, SkillId));

// Part of the shared model; no command or push carries it.
struct PvpSkillUsage {
    Config::SkillId SkillId;
};
WIRE_RECORD(PvpSkillUsage, (0, SkillId));

}  // namespace GameShared::Pvp::Data
