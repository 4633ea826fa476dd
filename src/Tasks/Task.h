#pragma once

// Task<T>: an eagerly started coroutine. Calling an async function runs its body at once, on the
// calling thread, up to its first wait; from then on it continues on the main thread in the update
// pass (see Tasks/Scheduler.h).
//
// - co_await task: suspends until the task ends (no suspension if it already has), then resumes the
//   awaiter directly from the task's final step (symmetric transfer). Yields the value or rethrows
//   the task's exception. Awaiting an rvalue task moves the value out; an lvalue gives a reference.
//   A task has one awaiter at a time (use WhenAll / WhenAny to wait on it from several places).
// - Forget(): started without awaiting. The frame frees itself when the coroutine ends; a failure is
//   passed once to the unobserved-exception handler. OperationCanceledException is normal shutdown
//   and is not reported.
// - Dropping a Task behaves like Forget(): a running frame is never freed by its owner, and a failure
//   that nobody observed (by co_await or Result()) is reported when the task object goes.
// - An empty (default-constructed) Task<void> counts as completed; CompletedTask() returns one.

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Tasks {

template <class T = void>
class Task;

// Receives failures of tasks nobody awaited (on the thread where the task ended, normally the main
// thread). The default prints to stderr. An empty function restores the default.
void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler);

// True when error holds an OperationCanceledException; false for any other failure and for none.
bool IsCancellation(const std::exception_ptr& error) noexcept;

namespace Detail {

// Passes a failure to the handler; null and cancellation are ignored. Never throws.
void ReportUnobserved(std::exception_ptr error) noexcept;

template <class T>
struct TaskAccess;

class PromiseBase {
public:
    std::suspend_never initial_suspend() const noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            return self.promise().OnFinalSuspend(self);
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }

    void unhandled_exception() noexcept {
        _exception = std::current_exception();
        _canceled = IsCancellation(_exception);
    }

    bool IsFaulted() const noexcept { return _exception && !_canceled; }
    bool IsCanceled() const noexcept { return _canceled; }

    void RethrowIfFailed() {
        if (_exception) {
            _observed = true;
            std::rethrow_exception(_exception);
        }
    }

    // The failure to report for a task nobody observed; marks it reported.
    std::exception_ptr TakeUnobservedFailure() noexcept {
        if (!_exception || _observed || _canceled) return {};
        _observed = true;
        return _exception;
    }

    void MarkObserved() noexcept { _observed = true; }
    void SetContinuation(std::coroutine_handle<> continuation) noexcept { _continuation = continuation; }
    void Detach() noexcept { _detached = true; }
    const std::exception_ptr& Exception() const noexcept { return _exception; }

private:
    std::coroutine_handle<> OnFinalSuspend(std::coroutine_handle<> self) noexcept {
        if (_continuation) return _continuation;
        if (_detached) {
            std::exception_ptr failure = TakeUnobservedFailure();
            self.destroy();
            ReportUnobserved(std::move(failure));
        }
        return std::noop_coroutine();
    }

    std::coroutine_handle<> _continuation;
    std::exception_ptr _exception;
    bool _canceled = false;
    bool _observed = false;
    bool _detached = false;
};

template <class T>
class Promise : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;

    template <class U = T>
    requires std::is_constructible_v<T, U&&>
    void return_value(U&& value) { _value.emplace(std::forward<U>(value)); }

    T& Value() {
        RethrowIfFailed();
        return *_value;
    }

private:
    std::optional<T> _value;
};

template <>
class Promise<void> : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Value() { RethrowIfFailed(); }
};

template <class T, bool MoveOut>
struct TaskAwaiter {
    std::coroutine_handle<Promise<T>> handle;

    bool await_ready() const noexcept { return !handle || handle.done(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle.promise().SetContinuation(awaiting);
    }
    decltype(auto) await_resume() {
        if (!handle) {
            if constexpr (std::is_void_v<T>)
                return;
            else
                throw std::logic_error("awaited an empty Task");
        }
        if constexpr (std::is_void_v<T>)
            handle.promise().Value();
        else if constexpr (MoveOut)
            return T(std::move(handle.promise().Value()));
        else
            return static_cast<T&>(handle.promise().Value());
    }
};

// Waits for the end of a task without taking its value or rethrowing (WhenAll, WhenAny).
template <class T>
struct CompletionAwaiter {
    std::coroutine_handle<Promise<T>> handle;
    bool await_ready() const noexcept { return !handle || handle.done(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle.promise().SetContinuation(awaiting);
    }
    void await_resume() const noexcept {}
};

}  // namespace Detail

template <class T>
class [[nodiscard]] Task {
public:
    static_assert(!std::is_reference_v<T>, "Task<T&> is not supported");
    using promise_type = Detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() noexcept = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Forget();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Forget(); }

    // False for a default-constructed, moved-from or forgotten task.
    bool IsValid() const noexcept { return static_cast<bool>(_handle); }
    bool IsCompleted() const noexcept { return !_handle || _handle.done(); }
    // Ended with an exception other than OperationCanceledException.
    bool IsFaulted() const noexcept { return _handle && _handle.done() && _handle.promise().IsFaulted(); }
    // Ended with OperationCanceledException.
    bool IsCanceled() const noexcept { return _handle && _handle.done() && _handle.promise().IsCanceled(); }

    // The value of a completed task, or its exception rethrown. Throws std::logic_error while the task
    // is still running (and for an empty Task<T>).
    decltype(auto) Result() & {
        CheckCompleted();
        if constexpr (std::is_void_v<T>) {
            if (_handle) _handle.promise().Value();
        } else {
            return static_cast<T&>(_handle.promise().Value());
        }
    }
    decltype(auto) Result() && {
        CheckCompleted();
        if constexpr (std::is_void_v<T>) {
            if (_handle) _handle.promise().Value();
        } else {
            return T(std::move(_handle.promise().Value()));
        }
    }

    // Started without awaiting: see the top of this header.
    void Forget() noexcept {
        if (!_handle) return;
        Handle handle = std::exchange(_handle, {});
        if (handle.done()) {
            std::exception_ptr failure = handle.promise().TakeUnobservedFailure();
            handle.destroy();
            Detail::ReportUnobserved(std::move(failure));
        } else {
            handle.promise().Detach();
        }
    }

    Detail::TaskAwaiter<T, false> operator co_await() & noexcept { return {_handle}; }
    Detail::TaskAwaiter<T, true> operator co_await() && noexcept { return {_handle}; }

private:
    friend class Detail::Promise<T>;
    template <class U>
    friend struct Detail::TaskAccess;

    explicit Task(Handle handle) noexcept : _handle(handle) {}

    void CheckCompleted() const {
        if (!_handle) {
            if constexpr (std::is_void_v<T>)
                return;
            else
                throw std::logic_error("Result() of an empty Task");
        }
        if (!_handle.done()) throw std::logic_error("Result() of a Task that is still running");
    }

    Handle _handle;
};

namespace Detail {

template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

template <class T>
struct TaskAccess {
    static CompletionAwaiter<T> WhenCompleted(Task<T>& task) noexcept { return {task._handle}; }
    static PromiseBase* PromiseOf(Task<T>& task) noexcept {
        return task._handle ? &task._handle.promise() : nullptr;
    }
};

}  // namespace Detail

// A completed Task<void> (no coroutine frame).
inline Task<void> CompletedTask() noexcept {
    return {};
}

template <class T>
Task<std::decay_t<T>> FromResult(T value) {
    co_return std::move(value);
}

template <class T = void>
Task<T> FromException(std::exception_ptr error) {
    if (!error) throw std::invalid_argument("FromException needs an exception");
    co_await std::suspend_never{};
    std::rethrow_exception(error);
}

}  // namespace Tasks
