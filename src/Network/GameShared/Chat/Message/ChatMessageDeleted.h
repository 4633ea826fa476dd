#pragma once

#include <cstdint>
#include <optional>

#include "Network/GameShared/Chat/Data/ChatSource.h"
#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Chat::Message {

// Push 81: one line (Created set) or every line of a sender (Created empty) was removed.
struct ChatMessageDeleted {
    ::GameShared::MessageHeader Header;
    std::optional<DateTime> Created;
    ::GameShared::Chat::Data::ChatSource Source{};
    std::int64_t SenderRivuruvId{};
};
WIRE_RECORD(ChatMessageDeleted, (0, Header), (2, Created), (3, Source), (4, SenderRivuruvId));

}  // namespace GameShared::Chat::Message
