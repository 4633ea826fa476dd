#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Rating::Data {

// The asking player's place and points.
struct RatingPositionedValue {
    std::uint32_t Position{};
    std::int64_t Value{};
};
WIRE_RECORD(RatingPositionedValue, (0, Position), (1, Value));

}  // namespace GameShared::Rating::Data
