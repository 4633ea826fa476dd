#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Rating/Data/RatingEntry.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Rating::Data {

// The top of a finished rating.
struct RatingResult {
    Wire::Text RatingId;
    Wire::List<RatingEntry> Top;
    DateTime Created{};
};
WIRE_RECORD(RatingResult, (0, RatingId), (1, Top), (2, Created));

}  // namespace GameShared::Rating::Data
