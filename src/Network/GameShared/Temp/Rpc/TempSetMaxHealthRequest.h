#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Temp::Rpc {

// Sets the maximum health.
struct TempSetMaxHealthRequest {
    std::uint32_t MaxHealth{};
};
WIRE_RECORD(TempSetMaxHealthRequest, (0, MaxHealth));

}  // namespace GameShared::Temp::Rpc
