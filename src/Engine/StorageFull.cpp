/*
 * Shares one listener and one counter between threads. The mutex guards the listener, while the
 * counter is atomic and counts reports even when no listener is set.
 */
#include "Engine/StorageFull.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace Engine::StorageFull {

namespace {

struct State {
    std::mutex mutex;
    std::function<void(const std::string&)> listener;
    std::atomic<std::uint64_t> reports{0};
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void Report(const std::string& what) {
    auto& s = Shared();
    ++s.reports;
    std::function<void(const std::string&)> listener;
    {
        // Only the copy is made under the lock: the listener runs after it, so it can call
        // SetListener or Reset without deadlocking. A listener replaced meanwhile may still get
        // this report.
        std::lock_guard lock(s.mutex);
        listener = s.listener;
    }
    if (listener) listener(what);
}

std::uint64_t Reports() {
    return Shared().reports.load();
}

void SetListener(std::function<void(const std::string& what)> listener) {
    auto& s = Shared();
    std::lock_guard lock(s.mutex);
    s.listener = std::move(listener);
}

void Reset() {
    auto& s = Shared();
    std::lock_guard lock(s.mutex);
    s.listener = nullptr;
    s.reports = 0;
}

}  // namespace Engine::StorageFull
