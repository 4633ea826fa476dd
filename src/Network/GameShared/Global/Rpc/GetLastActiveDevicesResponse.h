#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Rpc {

// The devices last used with the account.
struct GetLastActiveDevicesResponse {
    Wire::List<Wire::Text> Devices;
};
WIRE_RECORD(GetLastActiveDevicesResponse, (0, Devices));

}  // namespace GameShared::Global::Rpc
