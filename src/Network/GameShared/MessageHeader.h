#pragma once
// The header that opens every frame: element 0 of the frame's first record.

#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

struct MessageHeader {
    MessageId Message{};

    MessageHeader() = default;
    explicit MessageHeader(MessageId message) : Message(message) {}
    friend bool operator==(const MessageHeader&, const MessageHeader&) = default;
};
WIRE_RECORD(MessageHeader, (0, Message));

// Reads the header of any frame: element 0 of the first record, the rest skipped.
struct MessageHeaderReader {
    MessageHeader Header;
};
WIRE_RECORD(MessageHeaderReader, (0, Header));

// Keep-alive; always the bytes 91 91 01.
struct PingMessage {
    MessageHeader Header;

    static PingMessage Create() { return PingMessage{MessageHeader(MessageId::Ping)}; }
};
WIRE_RECORD(PingMessage, (0, Header));

}  // namespace GameShared
