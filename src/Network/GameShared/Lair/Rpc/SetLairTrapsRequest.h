#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Rpc {

// Sets traps.
struct SetLairTrapsRequest {
    std::vector<std::string> TrapIds;
};
WIRE_RECORD(SetLairTrapsRequest, (0, TrapIds));

}  // namespace GameShared::Lair::Rpc
