#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Rpc {

// The account's internal id.
struct ResolveInternalIdResponse {
    Wire::Text InternalId;
};
WIRE_RECORD(ResolveInternalIdResponse, (0, InternalId));

}  // namespace GameShared::Global::Rpc
