#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// The request of commands that take no arguments: the empty array; any other
// value but nil reads as it.
struct EmptyRequest {
    friend bool operator==(const EmptyRequest&, const EmptyRequest&) = default;
};
WIRE_RECORD(EmptyRequest);
WIRE_ANY_BODY(EmptyRequest);

}  // namespace GameShared
