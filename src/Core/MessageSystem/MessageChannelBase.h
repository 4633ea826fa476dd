#pragma once

#include <memory>
#include <typeinfo>

namespace Core::MessageSystem {

class IMessage;
template <class T>
class IMessageListener;

namespace Detail {

// The untyped face of a MessageChannel<T>, through which the bus reaches the channel of a type it only
// knows at run time.
class MessageChannelBase {
public:
    virtual ~MessageChannelBase() = default;
    virtual void SubscribeListener(IMessageListener<void>& listener) = 0;
    virtual void UnsubscribeListener(IMessageListener<void>& listener) = 0;
    virtual void PublishMessage(const IMessage& message) = 0;
    // Drops a listener that is being destroyed (no cast: its typed parts are already gone).
    virtual void RemoveDestroyed(const IMessageListener<void>* listener) = 0;
};

// One message type a listener class handles: its identity and how to make its channel.
struct HandledType {
    const std::type_info* type;
    std::shared_ptr<MessageChannelBase> (*makeChannel)();
};

}  // namespace Detail
}  // namespace Core::MessageSystem
