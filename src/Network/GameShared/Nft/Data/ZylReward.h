#pragma once

#include <cstdint>

namespace GameShared::Nft::Data {

// Kinds of token reward paid to the player's wallet.
enum class ZylReward : std::int32_t {
    FirstLevel = 0,
    RegisterMexc = 1,
    RegisterGate = 2,
    Repeatable = 3,
};

}  // namespace GameShared::Nft::Data
