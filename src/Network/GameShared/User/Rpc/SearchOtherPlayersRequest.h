#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Searches players by (part of) a name.
struct SearchOtherPlayersRequest {
    Wire::Text Name;
};
WIRE_RECORD(SearchOtherPlayersRequest, (0, Name));

}  // namespace GameShared::User::Rpc
