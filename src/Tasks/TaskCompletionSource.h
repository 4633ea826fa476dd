#pragma once

// TaskCompletionSource<T>: a task completed by hand. Copies share one state.
//
// The first TrySetResult / TrySetException / TrySetCanceled wins; later calls return false and change
// nothing. Any thread may complete it:
// - on the main thread (inside or outside a pass) the awaiting coroutines resume inline, inside the
//   TrySet call, before it returns;
// - on any other thread the resumptions are queued and run on the main thread in the next update pass.
// A source dropped without completing leaves its awaiters pending until Scheduler::Reset().
// For a move-only T, Task() may be called once (the value is moved to that awaiter).

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Tasks/Cancellation.h"
#include "Tasks/Scheduler.h"
#include "Tasks/Task.h"

namespace Tasks {

namespace Detail {

class TcsStateBase;

struct TcsWaitNode final : ExternalWait {
    TcsStateBase* source = nullptr;
    bool TryDetachFromSource() noexcept override;
};

class TcsStateBase {
public:
    bool IsCompleted() const noexcept { return _completed.load(std::memory_order_acquire); }
    // Called by the awaiter: false if completion came first (do not suspend).
    bool AddWaiter(TcsWaitNode* node);
    bool RemoveWaiter(TcsWaitNode* node) noexcept;

protected:
    // Completes under the lock with `store` (which writes the outcome), then resumes or queues the
    // awaiters. False if already completed.
    template <class Store>
    bool Complete(Store&& store) {
        std::unique_lock<std::mutex> lock(_mutex);
        if (_completed.load(std::memory_order_relaxed)) return false;
        store();
        _completed.store(true, std::memory_order_release);
        DispatchWaiters(lock);
        return true;
    }

    std::exception_ptr _error;

private:
    void DispatchWaiters(std::unique_lock<std::mutex>& lock);

    std::mutex _mutex;
    std::atomic<bool> _completed{false};
    std::vector<TcsWaitNode*> _waiters;
};

template <class T>
class TcsState : public TcsStateBase {
public:
    template <class U>
    bool SetResult(U&& value) {
        return Complete([&] { _value.emplace(std::forward<U>(value)); });
    }
    bool SetException(std::exception_ptr error) {
        return Complete([&] { _error = std::move(error); });
    }
    T TakeValue() {
        if (_error) std::rethrow_exception(_error);
        if constexpr (std::is_copy_constructible_v<T>)
            return *_value;
        else
            return std::move(*_value);
    }
    bool taskTaken = false;

private:
    std::optional<T> _value;
};

template <>
class TcsState<void> : public TcsStateBase {
public:
    bool SetResult() {
        return Complete([] {});
    }
    bool SetException(std::exception_ptr error) {
        return Complete([&] { _error = std::move(error); });
    }
    void TakeValue() {
        if (_error) std::rethrow_exception(_error);
    }
    bool taskTaken = false;
};

template <class T>
class TcsAwaiter {
public:
    explicit TcsAwaiter(std::shared_ptr<TcsState<T>> state) noexcept : _state(std::move(state)) {
        _node.source = _state.get();
    }

    bool await_ready() noexcept {
        if (_state->IsCompleted()) return true;
        _node.canceled = Scheduler::Main().IsResetting();
        return _node.canceled;
    }
    bool await_suspend(std::coroutine_handle<> handle) {
        _node.handle = handle;
        Scheduler& scheduler = Scheduler::Main();
        scheduler.LinkExternal(&_node);
        if (_state->AddWaiter(&_node)) return true;
        scheduler.UnlinkExternal(&_node);
        return false;
    }
    decltype(auto) await_resume() {
        if (_node.canceled) ThrowOperationCanceled();
        return _state->TakeValue();
    }

private:
    std::shared_ptr<TcsState<T>> _state;
    TcsWaitNode _node;
};

template <class T>
Task<T> AwaitCompletionSource(std::shared_ptr<TcsState<T>> state) {
    co_return co_await TcsAwaiter<T>(std::move(state));
}

inline Task<void> AwaitCompletionSource(std::shared_ptr<TcsState<void>> state) {
    co_await TcsAwaiter<void>(std::move(state));
}

}  // namespace Detail

template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<Detail::TcsState<T>>()) {}

    // A task that ends with the outcome (at once if it is already set).
    Tasks::Task<T> Task() const {
        if constexpr (!std::is_void_v<T> && !std::is_copy_constructible_v<T>) {
            if (std::exchange(_state->taskTaken, true))
                throw std::logic_error("Task() of a move-only TaskCompletionSource taken twice");
        }
        return Detail::AwaitCompletionSource(_state);
    }

    template <class U = T>
    requires(!std::is_void_v<T> && std::is_constructible_v<T, U&&>) bool TrySetResult(U&& value) {
        return _state->SetResult(std::forward<U>(value));
    }
    bool TrySetResult() requires std::is_void_v<T> { return _state->SetResult(); }
    bool TrySetException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("TrySetException needs an exception");
        return _state->SetException(std::move(error));
    }
    bool TrySetCanceled() {
        return _state->SetException(std::make_exception_ptr(OperationCanceledException()));
    }

    bool IsCompleted() const noexcept { return _state->IsCompleted(); }

private:
    std::shared_ptr<Detail::TcsState<T>> _state;
};

}  // namespace Tasks
