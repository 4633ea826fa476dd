#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Buys an item whose price rises with each purchase.
struct BuyItemWithPriceProgressionRequest {
    Wire::Text ItemId;
};
WIRE_RECORD(BuyItemWithPriceProgressionRequest, (0, ItemId));

}  // namespace GameShared::User::Rpc
