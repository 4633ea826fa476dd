/*
 * Carries a list of trap ids as the single field of the request.
 */
#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Rpc {

// Sets traps.
struct SetLairTrapsRequest {
    Wire::List<Wire::Text> TrapIds;
};
WIRE_RECORD(SetLairTrapsRequest, (0, TrapIds));

}  // namespace GameShared::Lair::Rpc
