#pragma once

#include <optional>
#include <utility>

#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/MessageId.h"

namespace Gameplay::Online::States {

// One push handler of a state, subscribed on entry and taken off on exit (or when the state goes). Without
// a push manager nothing is subscribed. Main thread.
template <class T>
class PushSubscription {
public:
    explicit PushSubscription(GameShared::MessageId messageId) : _messageId(messageId) {}
    PushSubscription(const PushSubscription&) = delete;
    PushSubscription& operator=(const PushSubscription&) = delete;
    ~PushSubscription() { Unsubscribe(); }

    // A handler still subscribed is replaced.
    void Subscribe(Meta::NetworkManager::Messages::NetworkMessageManager* messages,
                   typename Meta::NetworkManager::Messages::MessageHandler<T>::Receiver receiver) {
        Unsubscribe();
        if (!messages) return;
        _messages = messages;
        _id = messages->SubscribeOnMessageReceive<T>(_messageId, std::move(receiver));
    }

    void Unsubscribe() {
        if (_messages && _id) _messages->UnsubscribeFromMessageReceive<T>(_messageId, *_id);
        _id.reset();
        _messages = nullptr;
    }

private:
    GameShared::MessageId _messageId;
    Meta::NetworkManager::Messages::NetworkMessageManager* _messages = nullptr;
    std::optional<Meta::NetworkManager::Messages::SubscriptionId> _id;
};

}  // namespace Gameplay::Online::States
