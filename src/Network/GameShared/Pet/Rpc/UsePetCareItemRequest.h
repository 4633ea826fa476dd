#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Pet::Rpc {

// Uses a pet-care item.
struct UsePetCareItemRequest {
    Wire::Text CurrencyId;
};
WIRE_RECORD(UsePetCareItemRequest, (0, CurrencyId));

}  // namespace GameShared::Pet::Rpc
