#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Union::Rpc {

// Accepts the alliance request of a player. Key 0 is unused.
struct AcceptIncomingUnionRequest {
    std::int64_t RivuruvId{};
};
WIRE_RECORD(AcceptIncomingUnionRequest, (1, RivuruvId));

}  // namespace GameShared::Union::Rpc
