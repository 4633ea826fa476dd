#pragma once

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// Push 42: a token payout reached the wallet.
struct ZylTransferFinishedMessage {
    MessageHeader Header;
    double Amount{};
};
WIRE_RECORD(ZylTransferFinishedMessage, (0, Header), (1, Amount));

}  // namespace GameShared
