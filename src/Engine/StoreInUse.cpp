/*
 * Passes blocked and freed writes from any thread to one listener through a shared helper, and
 * counts the blocked ones. The mutex guards the listener alone; the counter is atomic, so reading
 * it takes no lock.
 */
#include "Engine/StoreInUse.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace Engine::StoreInUse {

namespace {

using Listener = std::function<void(const std::string&, bool)>;

std::mutex& ListenerMutex() {
    static std::mutex mutex;
    return mutex;
}
Listener& CurrentListener() {
    static Listener listener;
    return listener;
}
std::atomic<std::uint64_t>& BusyCount() {
    static std::atomic<std::uint64_t> count{0};
    return count;
}

// Works on a copy of the listener, so one that is replaced or reset during the call stays alive
// until it returns, and may still get this report.
void Tell(const std::string& what, bool busy) {
    Listener listener;
    {
        std::lock_guard lock(ListenerMutex());
        listener = CurrentListener();
    }
    // Called outside the lock: a listener may report or set itself again.
    if (listener) listener(what, busy);
}

}  // namespace

void ReportBusy(const std::string& what) {
    ++BusyCount();
    Tell(what, true);
}

void ReportFree(const std::string& what) {
    // Leaves the counter alone: one blocked write followed by one that went through counts as 1.
    Tell(what, false);
}

std::uint64_t BusyReports() {
    return BusyCount().load();
}

void SetListener(std::function<void(const std::string& what, bool busy)> listener) {
    std::lock_guard lock(ListenerMutex());
    CurrentListener() = std::move(listener);
}

void Reset() {
    std::lock_guard lock(ListenerMutex());
    CurrentListener() = nullptr;
    BusyCount() = 0;
}

}  // namespace Engine::StoreInUse
