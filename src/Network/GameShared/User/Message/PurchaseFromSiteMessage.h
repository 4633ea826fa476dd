#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// Push 61: a purchase made outside the app was credited.
struct PurchaseFromSiteMessage {
    MessageHeader Header;
    Wire::Text ShopItemId;
    std::int32_t Quantity{};
};
WIRE_RECORD(PurchaseFromSiteMessage, (0, Header), (1, ShopItemId), (2, Quantity));

}  // namespace GameShared
