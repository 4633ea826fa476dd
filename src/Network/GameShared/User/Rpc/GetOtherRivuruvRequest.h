#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Asks for another player's long profile.
struct GetOtherRivuruvRequest {
    std::int64_t RivuruvId{};
};
WIRE_RECORD(GetOtherRivuruvRequest, (0, RivuruvId));

}  // namespace GameShared::User::Rpc
