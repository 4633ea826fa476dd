#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Cheat::Rpc {

// Sets a currency to an amount.
struct CheatSetCurrencyRequest {
    Wire::Text CurrencyId;
    std::uint32_t Amount{};
};
WIRE_RECORD(CheatSetCurrencyRequest, (0, CurrencyId), (1, Amount));

}  // namespace GameShared::Cheat::Rpc
