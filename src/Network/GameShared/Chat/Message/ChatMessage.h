#pragma once

#include "Network/GameShared/Chat/Data/ChatMessageData.h"
#include "Network/GameShared/Chat/Data/ChatSource.h"
#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Chat::Message {

// Push 80: a new line in a channel this client reads.
struct ChatMessage {
    ::GameShared::MessageHeader Header;
    ::GameShared::Chat::Data::ChatMessageData Data;
    ::GameShared::Chat::Data::ChatSource Source{};
};
WIRE_RECORD(ChatMessage, (0, Header), (1, Data), (2, Source));

}  // namespace GameShared::Chat::Message
