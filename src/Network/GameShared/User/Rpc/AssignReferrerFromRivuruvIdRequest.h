#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Names the referring player by numeric id.
struct AssignReferrerFromRivuruvIdRequest {
    std::int64_t RivuruvId{};
};
WIRE_RECORD(AssignReferrerFromRivuruvIdRequest, (0, RivuruvId));

}  // namespace GameShared::User::Rpc
