#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Rpc {

// Gas price and gas of an NFT transfer.
struct EstimateTransferResponse {
    double GasPrice{};
    double Gas{};
};
WIRE_RECORD(EstimateTransferResponse, (0, GasPrice), (1, Gas));

}  // namespace GameShared::Nft::Rpc
