#pragma once

#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Merges copies into the target skill and level. Held by reference.
struct MergeSkillsRequest {
    ::GameShared::Config::SkillId TargetSkill;
};
WIRE_RECORD(MergeSkillsRequest, (0, TargetSkill));

}  // namespace GameShared::User::Rpc
