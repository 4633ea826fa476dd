#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Union::Rpc {

// Sends blood to an ally. Key 0 is unused.
struct SendUnionBloodRequest {
    std::int64_t RivuruvId{};
};
WIRE_RECORD(SendUnionBloodRequest, (1, RivuruvId));

}  // namespace GameShared::Union::Rpc
