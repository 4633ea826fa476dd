#pragma once

#include <cstdint>

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// Push 51: an ally sent blood; BloodIncoming is what now waits from them.
struct UnionBloodIncomingMessage {
    MessageHeader Header;
    std::int64_t RivuruvId{};
    std::uint32_t BloodIncoming{};
};
WIRE_RECORD(UnionBloodIncomingMessage, (0, Header), (1, RivuruvId), (2, BloodIncoming));

}  // namespace GameShared
