/*
 * Wraps the list of finished ratings as the answer's single keyed field, each result bringing its
 * own top list.
 */
#pragma once

#include <vector>

#include "Network/GameShared/Rating/Data/RatingResult.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Rating::Rpc {

// Results of finished ratings.
struct GetRatingHistoryResponse {
    Wire::List<::GameShared::Rating::Data::RatingResult> History;
};
WIRE_RECORD(GetRatingHistoryResponse, (0, History));

}  // namespace GameShared::Rating::Rpc
