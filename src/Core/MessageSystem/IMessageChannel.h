#pragma once

namespace Core::MessageSystem {

template <class T>
class IMessageListener;

// The listeners of one message type, in subscription order.
template <class T>
class IMessageChannel {
public:
    virtual ~IMessageChannel() = default;
    virtual void Subscribe(IMessageListener<T>* listener) = 0;
    virtual void Unsubscribe(IMessageListener<T>* listener) = 0;
    virtual void Publish(const T& message) = 0;
};

}  // namespace Core::MessageSystem
