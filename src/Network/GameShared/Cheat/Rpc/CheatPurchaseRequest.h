#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Cheat::Rpc {

// Grants a shop item as if it had been bought.
struct CheatPurchaseRequest {
    Wire::Text ShopItemStaticId;
};
WIRE_RECORD(CheatPurchaseRequest, (0, ShopItemStaticId));

}  // namespace GameShared::Cheat::Rpc
