#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "Core/MessageSystem/MessageChannelBase.h"

namespace Core::MessageSystem {

template <class T>
class MessageChannel;

namespace Detail {
template <class T>
std::shared_ptr<MessageChannelBase> MakeChannel();
}

// IMessageListener<> is the marker of a listener; IMessageListener<T> adds OnMessage for one message type.
// A listener class implements IMessageListener<T> once per type it handles and subscribes itself once for
// all of them (IMessageBus::Subscribe). A listener destroyed while still subscribed is dropped by the
// channels that hold it, so it is never called afterwards.
template <class T = void>
class IMessageListener;

template <>
class IMessageListener<void> {
public:
    virtual ~IMessageListener() {
        for (auto& weak : _channels) {
            if (auto channel = weak.lock()) channel->RemoveDestroyed(this);
        }
    }

    // The message types this object's class handles, in base-class construction order.
    const std::vector<Detail::HandledType>& HandledTypes() const { return _handledTypes; }

protected:
    IMessageListener() = default;
    // A copy handles the same types but is subscribed nowhere.
    IMessageListener(const IMessageListener& other) : _handledTypes(other._handledTypes) {}
    IMessageListener& operator=(const IMessageListener&) { return *this; }

    void AddHandledType(const Detail::HandledType& handled) {
        for (const auto& existing : _handledTypes) {
            if (*existing.type == *handled.type) return;
        }
        _handledTypes.push_back(handled);
    }

private:
    template <class U>
    friend class MessageChannel;

    void TrackChannel(const std::weak_ptr<Detail::MessageChannelBase>& channel) {
        if (channel.expired()) return;
        for (auto& existing : _channels) {
            if (!existing.owner_before(channel) && !channel.owner_before(existing)) return;
        }
        _channels.push_back(channel);
    }

    std::vector<Detail::HandledType> _handledTypes;
    std::vector<std::weak_ptr<Detail::MessageChannelBase>> _channels;
};

template <class T>
class IMessageListener : public virtual IMessageListener<void> {
public:
    virtual void OnMessage(const T& message) = 0;

protected:
    IMessageListener() { AddHandledType(Detail::HandledType{&typeid(T), &Detail::MakeChannel<T>}); }
    IMessageListener(const IMessageListener&) = default;
    IMessageListener& operator=(const IMessageListener&) = default;
};

}  // namespace Core::MessageSystem

#include "Core/MessageSystem/MessageChannel.h"
