#pragma once
// A skill used on a location actor.

#include <string>

#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Location::Data {

// Key 1 is unused.
struct SkillUsage {
    Config::SkillId SkillId;
    Wire::Text ActorId;
};
WIRE_RECORD(SkillUsage, (0, SkillId), (2, ActorId));

}  // namespace GameShared::Location::Data
