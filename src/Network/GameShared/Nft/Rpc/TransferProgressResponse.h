#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Rpc {

// The wallet the progress belongs to now.
struct TransferProgressResponse {
    Wire::Text NewWalletAddress;
};
WIRE_RECORD(TransferProgressResponse, (0, NewWalletAddress));

}  // namespace GameShared::Nft::Rpc
