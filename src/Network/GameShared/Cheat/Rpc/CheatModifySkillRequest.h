/*
 * Carries an optional skill to add, an optional one to remove and a count.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Cheat::Rpc {

// Adds and/or removes copies of a skill.
struct CheatModifySkillRequest {
    std::optional<::GameShared::Config::SkillId> SkillToAdd;
    std::optional<::GameShared::Config::SkillId> SkillToRemove;
    // One count for both sides, so a single request cannot give them different amounts.
    std::uint32_t Amount{};
};
WIRE_RECORD(CheatModifySkillRequest, (0, SkillToAdd), (1, SkillToRemove), (2, Amount));

}  // namespace GameShared::Cheat::Rpc
