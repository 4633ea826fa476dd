#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Meta::NetworkManager::Messages {

// Identifies one subscription of a push handler; 0 is never handed out.
using SubscriptionId = std::uint64_t;

template <class T = void>
class MessageHandler;

// The handler of one push kind, without its record type. Main thread.
template <>
class MessageHandler<void> {
public:
    virtual ~MessageHandler() = default;
    // Decodes the whole push frame as the record and hands it to every subscriber. Never throws: a frame
    // that cannot be decoded and a subscriber that throws are logged, and the others still get theirs.
    virtual void HandleMessage(std::span<const std::uint8_t> messageBody) = 0;
    virtual const std::type_info& RecordType() const = 0;
};

// The subscribers of the push kind whose record is T, in subscription order (one callable may stand
// in the list more than once). Main thread.
template <class T>
class MessageHandler final : public MessageHandler<void> {
public:
    using Receiver = std::function<void(const T&)>;

    // recordName: the record's qualified name, for the log.
    explicit MessageHandler(std::string recordName) : _recordName(std::move(recordName)) {}

    // Appends; an empty receiver stands in the list and is passed over.
    SubscriptionId Subscribe(Receiver messageReceiver) {
        _messageReceiveSubscribers.push_back(
            std::make_shared<Entry>(Entry{++_lastId, std::move(messageReceiver), true}));
        return _lastId;
    }
    // Removes that subscription; unknown ids do nothing. A subscriber removed during a delivery is not
    // called for the rest of it.
    void Unsubscribe(SubscriptionId subscription) {
        for (auto it = _messageReceiveSubscribers.begin(); it != _messageReceiveSubscribers.end(); ++it) {
            if ((*it)->id == subscription) {
                (*it)->subscribed = false;
                _messageReceiveSubscribers.erase(it);
                return;
            }
        }
    }
    std::size_t SubscriberCount() const { return _messageReceiveSubscribers.size(); }

    void HandleMessage(std::span<const std::uint8_t> messageBody) override;
    const std::type_info& RecordType() const override { return typeid(T); }

private:
    struct Entry {
        SubscriptionId id;
        Receiver receiver;
        bool subscribed;
    };

    std::string _recordName;
    std::vector<std::shared_ptr<Entry>> _messageReceiveSubscribers;
    SubscriptionId _lastId = 0;
};

}  // namespace Meta::NetworkManager::Messages
