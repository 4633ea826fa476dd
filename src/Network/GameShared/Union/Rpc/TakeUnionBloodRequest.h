#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Union::Rpc {

// Takes an ally's blood (kept for the shared model; no command sends it). Key 0 is unused.
struct TakeUnionBloodRequest {
    std::int64_t RivuruvId{};
};
WIRE_RECORD(TakeUnionBloodRequest, (1, RivuruvId));

}  // namespace GameShared::Union::Rpc
