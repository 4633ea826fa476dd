#pragma once

#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Cheat::Rpc {

// Counts an ad as watched without showing it.
struct CheatAdWatchedRequest {
    ::GameShared::User::Data::AdWatchedData AdWatchedData;
};
WIRE_RECORD(CheatAdWatchedRequest, (0, AdWatchedData));

}  // namespace GameShared::Cheat::Rpc
