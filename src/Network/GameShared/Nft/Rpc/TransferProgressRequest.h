#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Rpc {

// Moves the progress to another wallet, proven by the wallet's signature of its address.
struct TransferProgressRequest {
    Wire::Text WalletAddress;
    Wire::Text SignedWalletAddress;
};
WIRE_RECORD(TransferProgressRequest, (0, WalletAddress), (1, SignedWalletAddress));

}  // namespace GameShared::Nft::Rpc
