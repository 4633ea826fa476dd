#pragma once

#include <vector>

#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// The skills a booster gave.
struct OpenBoosterResponse {
    Wire::List<::GameShared::Config::SkillId> Result;
};
WIRE_RECORD(OpenBoosterResponse, (0, Result));

}  // namespace GameShared::User::Rpc
