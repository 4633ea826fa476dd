#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Spends an amount of a currency.
struct SpendCurrencyRequest {
    Wire::Text CurrencyId;
    std::uint32_t Amount{};
};
WIRE_RECORD(SpendCurrencyRequest, (0, CurrencyId), (1, Amount));

}  // namespace GameShared::User::Rpc
