#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Union::Rpc {

// Whether the blood allowance was renewed.
struct TryRefreshUnionGiveawayBalanceResponse {
    bool Success{};
};
WIRE_RECORD(TryRefreshUnionGiveawayBalanceResponse, (0, Success));

}  // namespace GameShared::Union::Rpc
