#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// The response of commands that return nothing: the empty array; any other
// value but nil reads as it.
struct EmptyResponse {
    friend bool operator==(const EmptyResponse&, const EmptyResponse&) = default;
};
WIRE_RECORD(EmptyResponse);
WIRE_ANY_BODY(EmptyResponse);

}  // namespace GameShared
