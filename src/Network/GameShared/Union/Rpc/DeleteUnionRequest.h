#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Union::Rpc {

// Ends an alliance. Key 0 is unused.
struct DeleteUnionRequest {
    std::int64_t RivuruvId{};
};
WIRE_RECORD(DeleteUnionRequest, (1, RivuruvId));

}  // namespace GameShared::Union::Rpc
