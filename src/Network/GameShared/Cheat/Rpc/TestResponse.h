#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Cheat::Rpc {

// The sum the test call answers.
struct TestResponse {
    std::int32_t Sum{};
};
WIRE_RECORD(TestResponse, (0, Sum));

}  // namespace GameShared::Cheat::Rpc
