#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Names the referring player by wallet address.
struct AssignReferrerRequest {
    Wire::Text ReferrerWallet;
};
WIRE_RECORD(AssignReferrerRequest, (0, ReferrerWallet));

}  // namespace GameShared::User::Rpc
