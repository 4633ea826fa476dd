#pragma once

#include <map>
#include <memory>
#include <typeinfo>

#include "Meta/NetworkManager/Messages/MessageHandler.h"
#include "Network/GameShared/MessageId.h"

namespace Meta::NetworkManager::Messages {

// The fixed table of push kinds: one handler per pushed MessageId, made by the constructor and only read
// afterwards, so IsNetworkMessage and TryGetHandler may be asked from any thread.
class MessageHandlerProvider {
public:
    MessageHandlerProvider();

    // The handler of the id, typed. std::out_of_range (naming the id) when the id has none,
    // std::bad_cast when its record is not T.
    template <class T>
    MessageHandler<T>& GetHandler(GameShared::MessageId headerMessage) const {
        return dynamic_cast<MessageHandler<T>&>(Handler(headerMessage));
    }
    bool IsNetworkMessage(GameShared::MessageId messageId) const;
    // nullptr when the id has no handler.
    MessageHandler<>* TryGetHandler(GameShared::MessageId messageId) const;

private:
    MessageHandler<>& Handler(GameShared::MessageId messageId) const;

    std::map<GameShared::MessageId, std::unique_ptr<MessageHandler<>>> _messageHandlers;
};

}  // namespace Meta::NetworkManager::Messages
