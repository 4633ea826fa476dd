#pragma once

#include <cstdint>

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// Push 43: an earned NFT reached the wallet (its id as a 64-bit number).
struct NftEarnTransferFinishedMessage {
    MessageHeader Header;
    std::int64_t NftId{};
};
WIRE_RECORD(NftEarnTransferFinishedMessage, (0, Header), (1, NftId));

}  // namespace GameShared
