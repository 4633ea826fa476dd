#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

// What a Subscription needs from the event it came from, without knowing its handler type.
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};

}  // namespace Detail

// Move-only handle of one handler. Destroying or reassigning it unsubscribes; Release() keeps the handler
// for the life of the event. Safe to outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::EventStateBase> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Unsubscribe();
            _state = std::move(other._state);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~Subscription() { Unsubscribe(); }

    // After this returns the handler is never called again, not even later in a raise that is under way.
    void Unsubscribe() {
        if (_id == 0) return;
        if (auto state = _state.lock()) state->Remove(_id);
        _state.reset();
        _id = 0;
    }

    // Forgets the handle; the handler stays subscribed until the event is cleared or destroyed.
    void Release() {
        _state.reset();
        _id = 0;
    }

    bool IsActive() const { return _id != 0 && !_state.expired(); }
    explicit operator bool() const { return IsActive(); }

private:
    std::weak_ptr<Detail::EventStateBase> _state;
    std::uint64_t _id = 0;
};

// Multicast event. Invoke raises over a snapshot of the handlers: a handler added during a raise waits for
// the next one, a handler removed during a raise is skipped if it has not run yet. Subscribing, unsubscribing
// and raising may happen on any thread; a handler that throws stops the raise and the exception propagates.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    Subscription Subscribe(Handler handler) {
        if (!handler) return {};
        auto slot = std::make_shared<Slot>(std::move(handler));
        std::lock_guard lock(_state->mutex);
        const auto id = ++_state->nextId;
        slot->id = id;
        _state->slots.push_back(std::move(slot));
        return Subscription(std::weak_ptr<Detail::EventStateBase>(_state), id);
    }

    void Unsubscribe(Subscription& subscription) { subscription.Unsubscribe(); }

    void Invoke(Args... args) const {
        // Most events have a handful of handlers and are raised every frame: their snapshot stays on the
        // stack, only a longer list is copied to the heap.
        std::array<std::shared_ptr<Slot>, kInlineSnapshot> inlineSnapshot;
        std::vector<std::shared_ptr<Slot>> heapSnapshot;
        std::size_t count = 0;
        {
            std::lock_guard lock(_state->mutex);
            count = _state->slots.size();
            if (count == 0) return;
            if (count <= kInlineSnapshot) {
                std::copy(_state->slots.begin(), _state->slots.end(), inlineSnapshot.begin());
            } else {
                heapSnapshot = _state->slots;
            }
        }
        const auto* snapshot = count <= kInlineSnapshot ? inlineSnapshot.data() : heapSnapshot.data();
        for (std::size_t i = 0; i < count; ++i) {
            const auto& slot = snapshot[i];
            if (slot->active.load(std::memory_order_acquire)) slot->handler(args...);
        }
    }

    void operator()(Args... args) const { Invoke(args...); }

    void Clear() {
        std::vector<std::shared_ptr<Slot>> removed;
        {
            std::lock_guard lock(_state->mutex);
            removed.swap(_state->slots);
        }
        for (const auto& slot : removed) slot->active.store(false, std::memory_order_release);
    }

    std::size_t Count() const {
        std::lock_guard lock(_state->mutex);
        return _state->slots.size();
    }

private:
    static constexpr std::size_t kInlineSnapshot = 4;

    struct Slot {
        explicit Slot(Handler h) : handler(std::move(h)) {}
        Handler handler;
        std::uint64_t id = 0;
        std::atomic<bool> active{true};
    };

    struct State final : Detail::EventStateBase {
        void Remove(std::uint64_t id) override {
            std::shared_ptr<Slot> removed;
            {
                std::lock_guard lock(mutex);
                auto it =
                    std::find_if(slots.begin(), slots.end(), [id](const auto& s) { return s->id == id; });
                if (it == slots.end()) return;
                removed = std::move(*it);
                slots.erase(it);
            }
            removed->active.store(false, std::memory_order_release);
        }

        mutable std::mutex mutex;
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextId = 0;
    };

    std::shared_ptr<State> _state;
};

}  // namespace Engine
