#pragma once

#include <memory>
#include <vector>

#include "Network/GameShared/Nft/Data/TokenTransactionDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Rpc {

// The wallet's token transactions; an absent entry stays nullptr.
struct GetZylTransactionsResponse {
    Wire::List<std::shared_ptr<::GameShared::Nft::Data::TokenTransactionDto>> Transactions;
};
WIRE_RECORD(GetZylTransactionsResponse, (0, Transactions));

}  // namespace GameShared::Nft::Rpc
