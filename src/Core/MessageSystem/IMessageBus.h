#pragma once

#include <concepts>
#include <typeinfo>

#include "Core/MessageSystem/IMessage.h"
#include "Core/MessageSystem/IMessageListener.h"

namespace Core::MessageSystem {

// Typed, synchronous publish and subscribe. The app-wide bus is App::MessageBus().
class IMessageBus {
public:
    virtual ~IMessageBus() = default;

    // Delivers message to the listeners of exactly M (not of its bases), before returning, on the calling
    // thread. Nothing happens when nobody listens to M.
    template <class M>
    requires std::derived_from<M, IMessage>
    void SendMessage(const M& message) { SendMessageOfType(typeid(M), message); }

    // Enrols listener for every message type its class handles; a second call changes nothing.
    virtual void Subscribe(IMessageListener<>* listener) = 0;
    // Removes listener from the channels of those types.
    virtual void Unsubscribe(IMessageListener<>* listener) = 0;

protected:
    virtual void SendMessageOfType(const std::type_info& type, const IMessage& message) = 0;
};

}  // namespace Core::MessageSystem
