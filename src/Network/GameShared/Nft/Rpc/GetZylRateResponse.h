#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Rpc {

// The token's current exchange rate.
struct GetZylRateResponse {
    double Rate{};
};
WIRE_RECORD(GetZylRateResponse, (0, Rate));

}  // namespace GameShared::Nft::Rpc
