#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Names the character.
struct SetNameRequest {
    Wire::Text Name;
};
WIRE_RECORD(SetNameRequest, (0, Name));

}  // namespace GameShared::User::Rpc
