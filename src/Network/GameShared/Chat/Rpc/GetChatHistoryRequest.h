#pragma once

#include "Network/GameShared/Chat/Data/ChatSource.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Chat::Rpc {

// Asks for the recent lines of one channel.
struct GetChatHistoryRequest {
    ::GameShared::Chat::Data::ChatSource Target{};
};
WIRE_RECORD(GetChatHistoryRequest, (0, Target));

}  // namespace GameShared::Chat::Rpc
