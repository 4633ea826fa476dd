#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Union::Rpc {

// Declines a received request or withdraws a sent one. Key 0 is unused.
struct DeclineOrCancelUnionRequest {
    std::int64_t RivuruvId{};
};
WIRE_RECORD(DeclineOrCancelUnionRequest, (1, RivuruvId));

}  // namespace GameShared::Union::Rpc
