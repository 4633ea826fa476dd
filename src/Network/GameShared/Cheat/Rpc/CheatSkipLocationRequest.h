#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Cheat::Rpc {

// Marks a location completed.
struct CheatSkipLocationRequest {
    Wire::Text LocationStaticId;
};
WIRE_RECORD(CheatSkipLocationRequest, (0, LocationStaticId));

}  // namespace GameShared::Cheat::Rpc
