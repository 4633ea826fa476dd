#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Cheat::Rpc {

// Two numbers for the server's test call.
struct TestRequest {
    std::int32_t A{};
    std::int32_t B{};
};
WIRE_RECORD(TestRequest, (0, A), (1, B));

}  // namespace GameShared::Cheat::Rpc
