#pragma once

// Waits on the frame loop (resumed on the main thread in Scheduler::Main().RunUpdatePass) and
// combinators over tasks.
//
// Every wait ends in the first pass after it started that meets its condition; it never ends inside
// the call that starts it, except:
// - a token already cancelled when the wait is awaited: OperationCanceledException is thrown at once;
// - WaitUntil / WaitWhile whose condition already holds when awaited: no suspension.
// A token cancelled while the wait is pending ends it with OperationCanceledException in the next pass;
// the code after the co_await does not run.
//
// The wait objects are awaitables (no allocation for NextFrame / Yield); each converts to Task<void>
// where a task is needed (WhenAny with a timeout, Forget).

#include <chrono>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Tasks/Cancellation.h"
#include "Tasks/Scheduler.h"
#include "Tasks/Task.h"
#include "Tasks/TaskCompletionSource.h"

namespace Tasks {

namespace Detail {

template <class Awaitable>
Task<void> AwaitAsTask(Awaitable awaitable) {
    co_await awaitable;
}

}  // namespace Detail

// Resumes in the next update pass. There is one pass per frame, so NextFrame and Yield behave the same.
class [[nodiscard]] NextFrameAwaitable {
public:
    explicit NextFrameAwaitable(CancellationToken token, bool wakeable = false) noexcept {
        _node.token = std::move(token);
        _node.wakeable = wakeable;
    }

    bool await_ready() noexcept {
        _node.canceled = _node.token.IsCancellationRequested() || Scheduler::Main().IsResetting();
        return _node.canceled;
    }
    void await_suspend(std::coroutine_handle<> handle) {
        _node.handle = handle;
        Scheduler::Main().RegisterNextFrame(&_node);
    }
    void await_resume() const {
        if (_node.canceled) Detail::ThrowOperationCanceled();
    }

    operator Task<void>() && { return Detail::AwaitAsTask(std::move(*this)); }

private:
    Detail::WaitNode _node;
};

// Delay, WaitUntil and WaitWhile: checked in every pass.
class [[nodiscard]] PolledAwaitable {
public:
    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle) {
        _node.handle = handle;
        Scheduler::Main().RegisterPolled(&_node);
    }
    void await_resume() const {
        if (_node.error) std::rethrow_exception(_node.error);
        if (_node.canceled) Detail::ThrowOperationCanceled();
    }

    operator Task<void>() && { return Detail::AwaitAsTask(std::move(*this)); }

    // Use Delay / WaitUntil / WaitWhile.
    static PolledAwaitable MakeDelay(double seconds, DelayType type, CancellationToken token);
    static PolledAwaitable MakePredicate(Detail::PolledWait::Kind kind, std::function<bool()> predicate,
                                         CancellationToken token);

private:
    PolledAwaitable() = default;
    Detail::PolledWait _node;
};

inline NextFrameAwaitable NextFrame(CancellationToken token = {}) noexcept {
    return NextFrameAwaitable(std::move(token));
}

inline NextFrameAwaitable Yield(CancellationToken token = {}) noexcept {
    return NextFrameAwaitable(std::move(token));
}

// Ends in the first pass whose clock of the given type has advanced by `delay` since the call
// (the clock of the current pass, Scheduler::Now()). DeltaTime follows the time scale: at scale 0 it
// never ends. A zero or negative delay ends in the next pass.
template <class Rep, class Period>
PolledAwaitable Delay(std::chrono::duration<Rep, Period> delay, DelayType type = DelayType::DeltaTime,
                      CancellationToken token = {}) {
    return PolledAwaitable::MakeDelay(std::chrono::duration<double>(delay).count(), type, std::move(token));
}

template <class Rep, class Period>
PolledAwaitable Delay(std::chrono::duration<Rep, Period> delay, CancellationToken token) {
    return Delay(delay, DelayType::DeltaTime, std::move(token));
}

// Ends in the first pass where the predicate returns true (not suspending if it already does).
// The predicate runs on the main thread; if it throws, the exception ends the wait.
inline PolledAwaitable WaitUntil(std::function<bool()> predicate, CancellationToken token = {}) {
    return PolledAwaitable::MakePredicate(Detail::PolledWait::Kind::Until, std::move(predicate),
                                          std::move(token));
}

// Ends in the first pass where the predicate returns false.
inline PolledAwaitable WaitWhile(std::function<bool()> predicate, CancellationToken token = {}) {
    return PolledAwaitable::MakePredicate(Detail::PolledWait::Kind::While, std::move(predicate),
                                          std::move(token));
}

// Ends when every task has ended. The values come in input order. If any task failed, the first
// failure in input order is rethrown once all have ended (a fault is preferred over a cancellation);
// the other failures count as observed.
namespace Detail {

// After every input has ended: rethrows the first failure in input order (a fault is preferred over a
// cancellation) and marks the others observed.
template <class T>
void RethrowFirstFailure(std::vector<Task<T>>& tasks) {
    std::exception_ptr canceled;
    for (Task<T>& task : tasks) {
        PromiseBase* promise = TaskAccess<T>::PromiseOf(task);
        if (!promise || !promise->Exception()) continue;
        promise->MarkObserved();
        if (!promise->IsCanceled()) {
            for (Task<T>& other : tasks)
                if (PromiseBase* p = TaskAccess<T>::PromiseOf(other)) p->MarkObserved();
            std::rethrow_exception(promise->Exception());
        }
        if (!canceled) canceled = promise->Exception();
    }
    if (canceled) std::rethrow_exception(canceled);
}

}  // namespace Detail

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    for (Task<T>& task : tasks) co_await Detail::TaskAccess<T>::WhenCompleted(task);
    Detail::RethrowFirstFailure(tasks);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (Task<T>& task : tasks) results.push_back(std::move(task).Result());
    co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    for (Task<void>& task : tasks) co_await Detail::TaskAccess<void>::WhenCompleted(task);
    Detail::RethrowFirstFailure(tasks);
}

namespace Detail {

struct WhenAnyState {
    static constexpr std::size_t NoWinner = static_cast<std::size_t>(-1);
    std::size_t winner = NoWinner;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;
};

// Not an aggregate on purpose: GCC 12 destroys the members of a braced aggregate temporary that is
// the operand of co_await twice.
struct WhenAnyAwaiter {
    explicit WhenAnyAwaiter(std::shared_ptr<WhenAnyState> s) noexcept : state(std::move(s)) {}
    std::shared_ptr<WhenAnyState> state;
    bool await_ready() const noexcept { return state->winner != WhenAnyState::NoWinner; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { state->waiter = handle; }
    std::size_t await_resume() const {
        if (state->error) std::rethrow_exception(state->error);
        return state->winner;
    }
};

// Owns one input of WhenAny until it ends. A loser's failure stays unobserved and is reported when
// the watcher drops the task.
template <class T>
Task<void> WatchForWhenAny(Task<T> task, std::shared_ptr<WhenAnyState> state, std::size_t index) {
    co_await TaskAccess<T>::WhenCompleted(task);
    if (state->winner != WhenAnyState::NoWinner) co_return;
    state->winner = index;
    if (PromiseBase* promise = TaskAccess<T>::PromiseOf(task); promise && promise->Exception()) {
        promise->MarkObserved();
        state->error = promise->Exception();
    }
    if (std::coroutine_handle<> waiter = std::exchange(state->waiter, {})) waiter.resume();
}

}  // namespace Detail

// Ends when the first task ends, with its index (ties go to the lower index among tasks already ended
// when called). If that task failed, its exception is rethrown. The other tasks keep running detached;
// their later failures go to the unobserved-exception handler. Throws std::invalid_argument for no tasks.
template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    auto state = std::make_shared<Detail::WhenAnyState>();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        Detail::WatchForWhenAny(std::move(tasks[i]), state, i).Forget();
    std::size_t winner = co_await Detail::WhenAnyAwaiter(std::move(state));
    co_return winner;
}

// Convenience forms for a few tasks of one type.
template <class T, std::same_as<Task<T>>... More>
auto WhenAll(Task<T> first, More... more) {
    std::vector<Task<T>> tasks;
    tasks.reserve(1 + sizeof...(More));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(more)), ...);
    return WhenAll(std::move(tasks));
}

template <class T, std::same_as<Task<T>>... More>
Task<std::size_t> WhenAny(Task<T> first, More... more) {
    std::vector<Task<T>> tasks;
    tasks.reserve(1 + sizeof...(More));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(more)), ...);
    return WhenAny(std::move(tasks));
}

}  // namespace Tasks
