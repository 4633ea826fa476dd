/*
 * Routes each message to the one channel kept for its exact type, and lets a listener join or
 * leave the channels of all its types in one call.
 */
#include "Core/MessageSystem/MessageBus.h"

#include <stdexcept>

namespace Core::MessageSystem {

const std::vector<Detail::HandledType>& MessageBus::HandledTypesOf(const IMessageListener<>& listener) {
    // The key is the listener's run-time class, so objects of one class share one cached list.
    const std::type_index key(typeid(listener));
    auto it = _typesCach.find(key);
    if (it == _typesCach.end()) it = _typesCach.emplace(key, listener.HandledTypes()).first;
    return it->second;
}

void MessageBus::Subscribe(IMessageListener<>* listener) {
    if (listener == nullptr) throw std::invalid_argument("MessageBus Subscribe: listener is null");
    for (const auto& handled : HandledTypesOf(*listener)) {
        auto& channel = _channels[std::type_index(*handled.type)];
        // For a new type operator[] has just inserted a null pointer, which must be filled before
        // use.
        if (!channel) channel = handled.makeChannel();
        channel->SubscribeListener(*listener);
    }
}

void MessageBus::Unsubscribe(IMessageListener<>* listener) {
    if (listener == nullptr) throw std::invalid_argument("MessageBus Unsubscribe: listener is null");
    for (const auto& handled : HandledTypesOf(*listener)) {
        // Uses find because operator[] would leave a null channel that the next send of this type
        // would dereference.
        auto it = _channels.find(std::type_index(*handled.type));
        if (it != _channels.end()) it->second->UnsubscribeListener(*listener);
    }
}

void MessageBus::SendMessageOfType(const std::type_info& type, const IMessage& message) {
    auto it = _channels.find(std::type_index(type));
    if (it == _channels.end()) return;
    // The channel outlives the delivery even if a listener drops this bus.
    auto channel = it->second;
    channel->PublishMessage(message);
}

}  // namespace Core::MessageSystem
