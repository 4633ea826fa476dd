#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Rpc {

// The claim was queued; the player continues under NewPlayerId afterwards.
struct StartNftTransferResponse {
    std::int32_t PositionInQueue{};
    Wire::Text NewPlayerId;
};
WIRE_RECORD(StartNftTransferResponse, (0, PositionInQueue), (1, NewPlayerId));

}  // namespace GameShared::Nft::Rpc
