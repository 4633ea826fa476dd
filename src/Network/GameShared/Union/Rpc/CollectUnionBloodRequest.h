#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Union::Rpc {

// Collects the blood an ally sent. Key 0 is unused.
struct CollectUnionBloodRequest {
    std::int64_t RivuruvId{};
};
WIRE_RECORD(CollectUnionBloodRequest, (1, RivuruvId));

}  // namespace GameShared::Union::Rpc
