#pragma once
// Fetching the player's state of a location. The answer travels compressed.

#include <string>

#include "Network/GameShared/Location/Data/LocationProgressDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Location::Rpc {

struct GetLocationProgressRequest {
    Wire::Text LocationStaticId;
};
WIRE_RECORD(GetLocationProgressRequest, (0, LocationStaticId));

struct GetLocationProgressResponse {
    Data::LocationProgressDto LocationProgress;
};
WIRE_RECORD(GetLocationProgressResponse, (0, LocationProgress));

}  // namespace GameShared::Location::Rpc
