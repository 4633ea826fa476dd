#pragma once

#include "Meta/NetworkManager/Messages/MessageHandlerProvider.h"

namespace Meta::NetworkManager::Messages {

// Where features subscribe to pushes (NetworkManager::NetworkMessageManager()). Subscriptions outlive
// every reconnection. Main thread, except IsNetworkMessage and TryGetHandler (any thread).
class NetworkMessageManager {
public:
    // Adds the receiver to the handler of messageId; the id must have a handler whose record is T
    // (std::out_of_range / std::bad_cast otherwise). Receivers run on the main thread, in push order.
    template <class T>
    SubscriptionId SubscribeOnMessageReceive(GameShared::MessageId messageId,
                                             typename MessageHandler<T>::Receiver onMessageReceived) {
        return _messageHandlerProvider.GetHandler<T>(messageId).Subscribe(std::move(onMessageReceived));
    }
    // Removes that subscription; same failures as subscribing.
    template <class T>
    void UnsubscribeFromMessageReceive(GameShared::MessageId messageId, SubscriptionId subscription) {
        _messageHandlerProvider.GetHandler<T>(messageId).Unsubscribe(subscription);
    }
    bool IsNetworkMessage(GameShared::MessageId messageId) const {
        return _messageHandlerProvider.IsNetworkMessage(messageId);
    }
    MessageHandler<>* TryGetHandler(GameShared::MessageId messageId) const {
        return _messageHandlerProvider.TryGetHandler(messageId);
    }

private:
    MessageHandlerProvider _messageHandlerProvider;
};

}  // namespace Meta::NetworkManager::Messages
