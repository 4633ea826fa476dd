#pragma once

namespace Core::MessageSystem {

// Marker of every message record sent on the bus. Message types are classes deriving from it (not
// virtually); senders pass them by reference and listeners read them during the send.
class IMessage {
public:
    virtual ~IMessage() = default;

protected:
    IMessage() = default;
    IMessage(const IMessage&) = default;
    IMessage& operator=(const IMessage&) = default;
};

}  // namespace Core::MessageSystem
