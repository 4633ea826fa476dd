#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// The request of commands that take no arguments: the empty array.
struct EmptyRequest {
    friend bool operator==(const EmptyRequest&, const EmptyRequest&) = default;
};
WIRE_RECORD(EmptyRequest);

}  // namespace GameShared
