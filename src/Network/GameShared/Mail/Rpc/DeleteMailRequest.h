#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Mail::Rpc {

// Removes one mail.
struct DeleteMailRequest {
    std::int64_t MailId{};
};
WIRE_RECORD(DeleteMailRequest, (0, MailId));

}  // namespace GameShared::Mail::Rpc
