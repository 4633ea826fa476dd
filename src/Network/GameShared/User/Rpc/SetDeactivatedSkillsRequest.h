#pragma once

#include <vector>

#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// The skills the player switches off.
struct SetDeactivatedSkillsRequest {
    Wire::List<::GameShared::Config::SkillId> SkillIds;
};
WIRE_RECORD(SetDeactivatedSkillsRequest, (0, SkillIds));

}  // namespace GameShared::User::Rpc
