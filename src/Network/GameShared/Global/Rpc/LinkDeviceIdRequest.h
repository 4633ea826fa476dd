#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Rpc {

// Links a device id to the account.
struct LinkDeviceIdRequest {
    std::string DeviceId;
};
WIRE_RECORD(LinkDeviceIdRequest, (0, DeviceId));

}  // namespace GameShared::Global::Rpc
