#pragma once

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// The chosen emotes, in order.
struct SelectEmoteDeckRequest {
    Wire::List<Wire::Text> EmoteIds;
};
WIRE_RECORD(SelectEmoteDeckRequest, (0, EmoteIds));

}  // namespace GameShared::User::Rpc
