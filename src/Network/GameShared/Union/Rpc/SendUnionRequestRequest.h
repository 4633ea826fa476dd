#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Union::Rpc {

// Asks a player for an alliance. Key 0 is unused.
struct SendUnionRequestRequest {
    std::int64_t RivuruvId{};
};
WIRE_RECORD(SendUnionRequestRequest, (1, RivuruvId));

}  // namespace GameShared::Union::Rpc
