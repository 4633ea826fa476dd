#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Mail::Rpc {

// Pages through the mailbox: 0 asks from the start, else the id of the last mail already held.
struct GetMailRequest {
    std::int64_t LastKnownMailId{};
};
WIRE_RECORD(GetMailRequest, (0, LastKnownMailId));

}  // namespace GameShared::Mail::Rpc
