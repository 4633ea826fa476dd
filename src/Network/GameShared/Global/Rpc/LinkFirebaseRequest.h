#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Rpc {

// Links a sign-in provider's identity (by its id token) to the account.
struct LinkFirebaseRequest {
    Wire::Text IdToken;
};
WIRE_RECORD(LinkFirebaseRequest, (0, IdToken));

}  // namespace GameShared::Global::Rpc
