/*
 * Wraps the statistics record as the single element of a response, so both halves arrive in one
 * answer.
 */
#pragma once

#include "Network/GameShared/Global/Data/GlobalStatisticsDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Rpc {

// The game-wide statistics.
struct GetGlobalStatisticsResponse {
    ::GameShared::Global::Data::GlobalStatisticsDto Statistics;
};
WIRE_RECORD(GetGlobalStatisticsResponse, (0, Statistics));

}  // namespace GameShared::Global::Rpc
