#pragma once

#include <cstdint>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Vip::Rpc {

// Asks the VIP categories of some players.
struct GetVipCategoriesRequest {
    Wire::List<std::int64_t> RivuruvIds;
};
WIRE_RECORD(GetVipCategoriesRequest, (0, RivuruvIds));

}  // namespace GameShared::Vip::Rpc
