#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// The server's clock, for the client's server-time offset.
struct GetServerTimeResponse {
    DateTime ServerTime{};
};
WIRE_RECORD(GetServerTimeResponse, (0, ServerTime));

}  // namespace GameShared::User::Rpc
