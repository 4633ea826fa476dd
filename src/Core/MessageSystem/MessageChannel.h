#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Core/MessageSystem/IMessage.h"
#include "Core/MessageSystem/IMessageChannel.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageChannelBase.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/TypeName.h"

namespace Core::MessageSystem {

// The listeners of message type T. Deliveries walk a snapshot of the list that is rebuilt only after the
// list changed: a listener added during a delivery waits for the next message; one removed during a
// delivery is skipped if it has not been reached yet. A throwing listener is logged and the delivery goes
// on. Main thread only. Create channels with std::make_shared so that listeners can track them.
template <class T>
class MessageChannel final : public IMessageChannel<T>,
                             public Detail::MessageChannelBase,
                             public std::enable_shared_from_this<MessageChannel<T>> {
public:
    void Subscribe(IMessageListener<T>* listener) override {
        if (listener == nullptr) return;
        IMessageListener<void>* marker = listener;
        if (IndexOf(marker) != npos) return;
        _listenersList.push_back(Slot{marker, listener});
        _listenersRefreshed = true;
        marker->TrackChannel(this->weak_from_this());
    }

    void Unsubscribe(IMessageListener<T>* listener) override {
        if (listener == nullptr) return;
        Remove(static_cast<IMessageListener<void>*>(listener));
    }

    void Publish(const T& message) override {
        // A listener may drop the last owner of this channel (the bus) while the delivery runs.
        const auto self = this->weak_from_this().lock();
        if (_listenersRefreshed) {
            _listenersRefreshed = false;
            _listeners = std::make_shared<std::vector<Slot>>(_listenersList);
        }
        // Keep the snapshot that is current now: a nested send may replace _listeners meanwhile.
        const auto snapshot = _listeners;
        _walking.push_back(snapshot);
        struct WalkGuard {
            std::vector<std::shared_ptr<std::vector<Slot>>>& walking;
            ~WalkGuard() { walking.pop_back(); }
        } guard{_walking};
        const std::size_t count = snapshot->size();
        for (std::size_t i = 0; i < count; ++i) {
            auto* listener = (*snapshot)[i].typed;
            if (listener == nullptr) continue;
            try {
                listener->OnMessage(message);
            } catch (const std::exception& exception) {
                LogFailure(message, exception.what());
            } catch (...) {
                LogFailure(message, "unknown exception");
            }
        }
    }

    std::size_t Count() const { return _listenersList.size(); }

    void SubscribeListener(IMessageListener<void>& listener) override {
        Subscribe(dynamic_cast<IMessageListener<T>*>(&listener));
    }

    void UnsubscribeListener(IMessageListener<void>& listener) override { Remove(&listener); }

    void PublishMessage(const IMessage& message) override { Publish(static_cast<const T&>(message)); }

    void RemoveDestroyed(const IMessageListener<void>* listener) override {
        Remove(listener);
        // A destroyed listener must not be reached by any delivery under way, whichever snapshot it walks.
        for (auto& walked : _walking) {
            for (auto& slot : *walked) {
                if (slot.marker == listener) slot.typed = nullptr;
            }
        }
    }

private:
    struct Slot {
        const IMessageListener<void>* marker;
        IMessageListener<T>* typed;  // null: a slot cleared during a delivery
    };

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    std::size_t IndexOf(const IMessageListener<void>* marker) const {
        for (std::size_t i = 0; i < _listenersList.size(); ++i) {
            if (_listenersList[i].marker == marker) return i;
        }
        return npos;
    }

    void Remove(const IMessageListener<void>* marker) {
        const auto index = IndexOf(marker);
        if (index == npos) return;
        _listenersList.erase(_listenersList.begin() + static_cast<std::ptrdiff_t>(index));
        _listenersRefreshed = true;
        for (auto& slot : *_listeners) {
            if (slot.marker == marker && slot.typed != nullptr) {
                slot.typed = nullptr;
                break;
            }
        }
    }

    void LogFailure(const T& message, const char* what) const {
        const IMessage& asMessage = message;
        Engine::Debug::LogError(Engine::Format(
            "{0} SendMessage {1} catch exception {2}\n{3}", Engine::FullTypeName<MessageChannel<T>>(),
            Engine::FullTypeName(typeid(asMessage)), what, Engine::StackTrace()));
    }

    std::vector<Slot> _listenersList;
    std::shared_ptr<std::vector<Slot>> _listeners = std::make_shared<std::vector<Slot>>();
    bool _listenersRefreshed = false;
    std::vector<std::shared_ptr<std::vector<Slot>>> _walking;  // snapshots of the deliveries under way
};

namespace Detail {

template <class T>
std::shared_ptr<MessageChannelBase> MakeChannel() {
    return std::make_shared<MessageChannel<T>>();
}

}  // namespace Detail
}  // namespace Core::MessageSystem
