#pragma once

#include <string>

#include "Network/GameShared/Chat/Data/ChatSource.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Chat::Rpc {

// Posts one line to a channel.
struct SendChatMessageRequest {
    Wire::Text Message;
    ::GameShared::Chat::Data::ChatSource Target{};
};
WIRE_RECORD(SendChatMessageRequest, (0, Message), (1, Target));

}  // namespace GameShared::Chat::Rpc
