#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Rpc {

// Lowest app versions the server still accepts.
struct GetClientMinVersionResponse {
    Wire::Text MinimumAndroidVersion;
    Wire::Text MinimumIosVersion;
};
WIRE_RECORD(GetClientMinVersionResponse, (0, MinimumAndroidVersion), (1, MinimumIosVersion));

}  // namespace GameShared::Global::Rpc
