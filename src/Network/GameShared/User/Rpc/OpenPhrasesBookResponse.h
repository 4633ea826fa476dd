#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// The phrases a phrase book gave.
struct OpenPhrasesBookResponse {
    Wire::List<Wire::Text> Result;
};
WIRE_RECORD(OpenPhrasesBookResponse, (0, Result));

}  // namespace GameShared::User::Rpc
