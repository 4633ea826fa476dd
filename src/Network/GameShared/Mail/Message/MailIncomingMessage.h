#pragma once

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Mail::Message {

// Push 70: a new mail is waiting; only the header travels.
struct MailIncomingMessage {
    ::GameShared::MessageHeader Header;

    static MailIncomingMessage Create() {
        return MailIncomingMessage{MessageHeader(MessageId::MailIncomingMessage)};
    }
};
WIRE_RECORD(MailIncomingMessage, (0, Header));

}  // namespace GameShared::Mail::Message
