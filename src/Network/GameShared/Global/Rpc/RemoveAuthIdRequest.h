#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Rpc {

// Unlinks one sign-in identity.
struct RemoveAuthIdRequest {
    Wire::Text AuthId;
};
WIRE_RECORD(RemoveAuthIdRequest, (0, AuthId));

}  // namespace GameShared::Global::Rpc
