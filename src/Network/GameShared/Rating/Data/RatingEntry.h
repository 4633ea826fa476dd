#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Rating::Data {

// One line of a rating's top.
struct RatingEntry {
    std::int64_t RivuruvId{};
    std::int64_t Value{};
    Wire::Text Name;
    Wire::Text Avatar;
};
WIRE_RECORD(RatingEntry, (0, RivuruvId), (1, Value), (2, Name), (3, Avatar));

}  // namespace GameShared::Rating::Data
