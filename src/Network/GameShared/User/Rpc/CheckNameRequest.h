#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Checks a character name before it is set.
struct CheckNameRequest {
    Wire::Text Name;
};
WIRE_RECORD(CheckNameRequest, (0, Name));

}  // namespace GameShared::User::Rpc
