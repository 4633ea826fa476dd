#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Rpc {

// The devices last used with the account.
struct GetLastActiveDevicesResponse {
    std::vector<std::string> Devices;
};
WIRE_RECORD(GetLastActiveDevicesResponse, (0, Devices));

}  // namespace GameShared::Global::Rpc
