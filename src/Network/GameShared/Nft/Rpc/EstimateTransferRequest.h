#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Rpc {

// Asks what moving an NFT to another wallet would cost.
struct EstimateTransferRequest {
    Wire::Text ContractAddress;
    Wire::Text TargetWallet;
    std::int64_t NftId{};
};
WIRE_RECORD(EstimateTransferRequest, (0, ContractAddress), (1, TargetWallet), (2, NftId));

}  // namespace GameShared::Nft::Rpc
