#pragma once

#include <string>

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// Push 40: the character NFT reached the wallet (its id as text).
struct TransferFinishedMessage {
    MessageHeader Header;
    Wire::Text NftId;
};
WIRE_RECORD(TransferFinishedMessage, (0, Header), (1, NftId));

}  // namespace GameShared
