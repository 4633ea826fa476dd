#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Rpc {

// The player's rating of the game, one unsigned byte.
struct SetUserGameRatingRequest {
    std::uint8_t Rating{};
};
WIRE_RECORD(SetUserGameRatingRequest, (0, Rating));

}  // namespace GameShared::Global::Rpc
