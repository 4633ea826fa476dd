#pragma once

#include <vector>

#include "Network/GameShared/Rating/Data/RatingEntry.h"
#include "Network/GameShared/Rating/Data/RatingPositionedValue.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Rating::Rpc {

// A rating's top and the asking player's line.
struct GetRatingResponse {
    Wire::List<::GameShared::Rating::Data::RatingEntry> Top;
    ::GameShared::Rating::Data::RatingPositionedValue Player;
};
WIRE_RECORD(GetRatingResponse, (0, Top), (1, Player));

}  // namespace GameShared::Rating::Rpc
