#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Temp::Rpc {

// Sets the current health.
struct TempSetHealthRequest {
    std::uint32_t Health{};
};
WIRE_RECORD(TempSetHealthRequest, (0, Health));

}  // namespace GameShared::Temp::Rpc
