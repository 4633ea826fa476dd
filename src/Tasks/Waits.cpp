/*
 * Builds the polled waits and passes a completed source's waiters on to the main thread. A factory
 * fills the node, await_ready decides whether to suspend at all, and await_suspend then registers
 * the node with the scheduler. A source's waiter list changes only under its mutex, so a node is
 * taken either by RemoveWaiter or by the dispatch, not by both.
 */
#include "Tasks/Waits.h"

#include <algorithm>

namespace Tasks {

// Delay, WaitUntil, WaitWhile

bool PolledAwaitable::await_ready() {
    // Checked before the predicate, so a cancelled wait does not run it; returning true skips
    // suspension and await_resume throws.
    if (_node.token.IsCancellationRequested() || Scheduler::Main().IsResetting()) {
        _node.canceled = true;
        return true;
    }
    switch (_node.kind) {
        case Detail::PolledWait::Kind::Delay:
            // Even a zero delay suspends, so it ends in a pass.
            return false;
        case Detail::PolledWait::Kind::Until:
            return _node.predicate();
        case Detail::PolledWait::Kind::While:
            return !_node.predicate();
    }
    return false;
}

PolledAwaitable PolledAwaitable::MakeDelay(double seconds, DelayType type, CancellationToken token) {
    PolledAwaitable awaitable;
    awaitable._node.kind = Detail::PolledWait::Kind::Delay;
    awaitable._node.delayType = type;
    awaitable._node.token = std::move(token);
    Scheduler& scheduler = Scheduler::Main();
    double start = 0;
    if (scheduler.IsMainThread()) {
        const FrameTimes& now = scheduler.Now();
        start = type == DelayType::Realtime            ? now.realtime
                : type == DelayType::UnscaledDeltaTime ? now.unscaledTime
                                                       : now.time;
    } else {
        // The clock belongs to the main thread; the pass that takes the wait over starts it.
        awaitable._node.deadlineFromRegistration = true;
    }
    // With the clock at 10, a delay of 2 gives 12; off the main thread start stays 0, so this
    // holds the bare 2 until registration.
    awaitable._node.deadline = start + std::max(seconds, 0.0);
    return awaitable;
}

PolledAwaitable PolledAwaitable::MakePredicate(Detail::PolledWait::Kind kind, std::function<bool()> predicate,
                                               CancellationToken token) {
    // Thrown at the call itself, before anything is awaited.
    if (!predicate) throw std::invalid_argument("WaitUntil / WaitWhile need a predicate");
    PolledAwaitable awaitable;
    awaitable._node.kind = kind;
    awaitable._node.predicate = std::move(predicate);
    awaitable._node.token = std::move(token);
    return awaitable;
}

namespace Detail {

// TaskCompletionSource

bool TcsWaitNode::TryDetachFromSource() noexcept {
    return source->RemoveWaiter(this);
}

// False means the state had already completed and the node was not stored, so no dispatch will
// resume it.
bool TcsStateBase::AddWaiter(TcsWaitNode* node) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_completed.load(std::memory_order_relaxed)) return false;
    _waiters.push_back(node);
    return true;
}

// False when the node is no longer listed, for instance because a dispatch took it.
bool TcsStateBase::RemoveWaiter(TcsWaitNode* node) noexcept {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = std::find(_waiters.begin(), _waiters.end(), node);
    if (it == _waiters.end()) return false;
    _waiters.erase(it);
    return true;
}

// Expects the lock held. It comes back released on the main thread, but still held on any other.
void TcsStateBase::DispatchWaiters(std::unique_lock<std::mutex>& lock) {
    std::vector<TcsWaitNode*> waiters = std::move(_waiters);
    _waiters.clear();
    Scheduler& scheduler = Scheduler::Main();
    for (TcsWaitNode* node : waiters) scheduler.UnlinkExternal(node);
    if (!scheduler.IsMainThread()) {
        // Queued while still holding the lock, so Reset() never sees a waiter that is in neither place.
        for (TcsWaitNode* node : waiters) scheduler.PostResume(node);
        return;
    }
    // Resumed code may use this state again, and locking the non-recursive mutex twice would
    // deadlock.
    lock.unlock();
    // Each resumption may end this state's last owner; nothing of `this` is touched from here on.
    for (TcsWaitNode* node : waiters) {
        node->canceled = false;
        node->handle.resume();
    }
}

}  // namespace Detail

}  // namespace Tasks
