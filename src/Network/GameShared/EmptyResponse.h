#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// The response of commands that return nothing: the empty array.
struct EmptyResponse {
    friend bool operator==(const EmptyResponse&, const EmptyResponse&) = default;
};
WIRE_RECORD(EmptyResponse);

}  // namespace GameShared
