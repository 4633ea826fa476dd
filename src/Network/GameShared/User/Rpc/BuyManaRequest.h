/*
 * Carries the amount to buy as one unsigned field at key 0.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Buys mana.
struct BuyManaRequest {
    std::uint32_t Mana{};
};
WIRE_RECORD(BuyManaRequest, (0, Mana));

}  // namespace GameShared::User::Rpc
