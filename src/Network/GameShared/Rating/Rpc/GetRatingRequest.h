#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Rating::Rpc {

// Asks for one rating.
struct GetRatingRequest {
    Wire::Text RatingStaticId;
};
WIRE_RECORD(GetRatingRequest, (0, RatingStaticId));

}  // namespace GameShared::Rating::Rpc
