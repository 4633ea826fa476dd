#pragma once

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// Push 60 (PurchaseRefund): a purchase was refunded; only the header travels.
struct PurchaseRefundMessage {
    MessageHeader Header;
};
WIRE_RECORD(PurchaseRefundMessage, (0, Header));

}  // namespace GameShared
