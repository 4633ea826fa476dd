#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Nft::Data {

// One token transaction of the player's wallet. Held by reference (may be absent).
struct TokenTransactionDto {
    Wire::Text Transaction;
    float Amount{};
    DateTime Timestamp{};
    std::int32_t BlockNumber{};
    Wire::Text WalletTo;
    Wire::Text WalletFrom;
};
WIRE_RECORD(TokenTransactionDto, (0, Transaction), (1, Amount), (2, Timestamp), (3, BlockNumber),
            (4, WalletTo), (5, WalletFrom));

}  // namespace GameShared::Nft::Data
