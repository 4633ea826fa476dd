/*
 * Ends the frame loop's sleep from any thread through one mutex-guarded flag.
 */
#include "Tasks/Wake.h"

#include <condition_variable>
#include <mutex>

#include "Tasks/Scheduler.h"

namespace Tasks {

namespace {

struct WakeState {
    std::mutex mutex;
    std::condition_variable woken;
    bool pending = false;
};

WakeState& State() {
    // Never deleted, so a thread still running during static destruction can call Wake.
    static WakeState* const state = new WakeState();
    return *state;
}

}  // namespace

void Wake() {
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.pending = true;
    }
    state.woken.notify_one();
}

std::size_t RunWakeWaits() {
    return Scheduler::Main().RunWokenWaits();
}

bool SleepUntilWake(std::chrono::steady_clock::time_point until) {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    const bool woken = state.woken.wait_until(lock, until, [&state] { return state.pending; });
    // Several wakes before a sleep count as one; a flag already set ends the wait at once.
    state.pending = false;
    return woken;
}

}  // namespace Tasks
