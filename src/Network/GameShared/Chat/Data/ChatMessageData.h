#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Chat::Data {

// One chat line as the server accepted it; key 1 is unused.
struct ChatMessageData {
    Wire::Text Message;
    Wire::Text SenderNickname;
    DateTime Created{};
    std::int64_t SenderRivuruvId{};
};
WIRE_RECORD(ChatMessageData, (0, Message), (2, SenderNickname), (3, Created), (4, SenderRivuruvId));

}  // namespace GameShared::Chat::Data
