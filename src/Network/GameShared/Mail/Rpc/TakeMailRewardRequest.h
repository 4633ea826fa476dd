#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Mail::Rpc {

// Takes the reward attached to one mail.
struct TakeMailRewardRequest {
    std::int64_t MailId{};
};
WIRE_RECORD(TakeMailRewardRequest, (0, MailId));

}  // namespace GameShared::Mail::Rpc
