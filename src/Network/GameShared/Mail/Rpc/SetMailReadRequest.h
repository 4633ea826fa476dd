#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Mail::Rpc {

// Marks one mail as opened.
struct SetMailReadRequest {
    std::int64_t MailId{};
};
WIRE_RECORD(SetMailReadRequest, (0, MailId));

}  // namespace GameShared::Mail::Rpc
