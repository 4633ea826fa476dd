#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Network/GameShared/MessageId.h"

namespace Core {
class MainThreadActionExecutor;
}

namespace Meta::NetworkManager {

namespace Messages {
class NetworkMessageManager;
}

using PushFrame = std::pair<GameShared::MessageId, std::vector<std::uint8_t>>;

// What the receive thread hands to the dispatcher: pushes in arrival order and the last-alive time
// (engine monotonic clock). Shared, so that it outlives whichever side goes first. Thread-safe.
class NetworkEventsInbox {
public:
    void Add(PushFrame message) {
        std::lock_guard lock(_mutex);
        _messages.push_back(std::move(message));
        _count.store(_messages.size(), std::memory_order_release);
    }
    // Every frame: without the receive thread's lock while nothing waits.
    bool TryTake(PushFrame& message) {
        if (_count.load(std::memory_order_acquire) == 0) return false;
        std::lock_guard lock(_mutex);
        if (_messages.empty()) return false;
        message = std::move(_messages.front());
        _messages.pop_front();
        _count.store(_messages.size(), std::memory_order_release);
        return true;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _messages.clear();
        _count.store(0, std::memory_order_release);
    }
    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _messages.size();
    }
    void SetLastAlive(std::chrono::nanoseconds time) { _lastAlive = time.count(); }
    std::chrono::nanoseconds LastAlive() const { return std::chrono::nanoseconds(_lastAlive.load()); }

private:
    mutable std::mutex _mutex;
    std::deque<PushFrame> _messages;
    std::atomic<std::size_t> _count{0};  // _messages.size(), readable without the lock
    std::atomic<std::int64_t> _lastAlive{0};
};

// The per-frame side of the socket link, on the persistent object "[NetworkEventsMainThreadDispatcher]":
// hands queued pushes to their handlers in arrival order, watches for silence on the link (15 s on the
// monotonic clock), and runs the link's actions handed over from the receive thread.
class NetworkEventsMainThreadDispatcher final : public Engine::Component {
public:
    static constexpr std::chrono::seconds MaxTimeBetweenPings{15};

    // Main thread. Logs "NetworkEventsMainThreadDispatcher Initialize"; `time` (monotonic) becomes the
    // last-alive time; starts dispatching and the watchdog.
    void Initialize(std::chrono::nanoseconds time, std::function<void()> onPingTimeout,
                    Messages::NetworkMessageManager* networkMessageManager);
    // Main thread. Stops dispatching and the watchdog; queued pushes stay queued.
    void Stop();
    // Main thread. Empties the push queue.
    void Clear();

    bool IsRunning() const { return _canRun; }
    std::size_t QueuedCount() const { return _inbox->Count(); }
    const std::shared_ptr<NetworkEventsInbox>& Inbox() const { return _inbox; }

    // Actions from the receive thread run here each frame, whether dispatching or not.
    void SetActions(std::shared_ptr<Core::MainThreadActionExecutor> actions) {
        _actions = std::move(actions);
    }

protected:
    void Update() override;

private:
    std::shared_ptr<NetworkEventsInbox> _inbox = std::make_shared<NetworkEventsInbox>();
    std::function<void()> _onPingTimeout;
    bool _canRun = false;
    Messages::NetworkMessageManager* _networkMessageManager = nullptr;
    std::shared_ptr<Core::MainThreadActionExecutor> _actions;
};

}  // namespace Meta::NetworkManager
