#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Rpc {

// Links a device id to the account.
struct LinkDeviceIdRequest {
    Wire::Text DeviceId;
};
WIRE_RECORD(LinkDeviceIdRequest, (0, DeviceId));

}  // namespace GameShared::Global::Rpc
