#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Rpc {

// The sign-in identities linked to the account.
struct GetAllAuthIdsResponse {
    Wire::List<Wire::Text> AuthIds;
};
WIRE_RECORD(GetAllAuthIdsResponse, (0, AuthIds));

}  // namespace GameShared::Global::Rpc
