#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Core/MessageSystem/IMessageBus.h"

namespace Core::MessageSystem {

// The bus: one channel per message type, made when the first listener of that type subscribes and never
// removed. It refers to its listeners until they unsubscribe (or are destroyed) and owns no message.
// Main thread only; no locks.
class MessageBus final : public IMessageBus {
public:
    void Subscribe(IMessageListener<>* listener) override;
    void Unsubscribe(IMessageListener<>* listener) override;

    std::size_t ChannelCount() const { return _channels.size(); }
    bool HasChannel(const std::type_info& type) const { return _channels.contains(std::type_index(type)); }

protected:
    void SendMessageOfType(const std::type_info& type, const IMessage& message) override;

private:
    const std::vector<Detail::HandledType>& HandledTypesOf(const IMessageListener<>& listener);

    std::unordered_map<std::type_index, std::vector<Detail::HandledType>> _typesCach;
    std::unordered_map<std::type_index, std::shared_ptr<Detail::MessageChannelBase>> _channels;
};

}  // namespace Core::MessageSystem
