#pragma once

// Cooperative cancellation: a source owns the right to cancel, tokens are copyable read handles over
// the same shared state.
//
// Threads: Cancel(), IsCancellationRequested() and Register() may be called from any thread. Callbacks
// run on the thread that calls Cancel(), inside that call, newest registration first. A callback
// registered on an already-cancelled token runs at once, on the registering thread, inside Register().
// CancelAfter() counts on the main scheduler's real time (FrameTimes::realtime) and the cancellation
// happens in the update pass once that time has passed, so its callbacks run on the main thread.

#include <atomic>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tasks {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException();
    explicit OperationCanceledException(const std::string& message);
};

namespace Detail {
// The part of the shared state that waits poll every pass; the rest lives in Cancellation.cpp.
struct CancellationStateBase {
    std::atomic<bool> cancelled{false};
    virtual ~CancellationStateBase() = default;
};
}  // namespace Detail

// RAII handle of a callback registered on a token; destroying it (or Dispose()) removes the callback.
// If the callback is running on another thread at that moment, Dispose() waits for it to return, so
// whatever the callback captured may be destroyed right after.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() noexcept = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration();

    // Removes the callback; true if it had not run (and now never will).
    bool Unregister() noexcept;
    void Dispose() noexcept { Unregister(); }

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<Detail::CancellationStateBase> state, std::uint64_t id) noexcept;

    std::weak_ptr<Detail::CancellationStateBase> _state;
    std::uint64_t _id = 0;
};

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() noexcept = default;
    static CancellationToken None() noexcept { return {}; }

    bool IsCancellationRequested() const noexcept {
        return _state && _state->cancelled.load(std::memory_order_acquire);
    }
    bool CanBeCanceled() const noexcept { return _state != nullptr; }
    // Throws OperationCanceledException when cancelled.
    void ThrowIfCancellationRequested() const;

    // Keep the returned handle: the callback is removed when it is destroyed.
    CancellationRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept {
        return a._state == b._state;
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationStateBase> state) noexcept
        : _state(std::move(state)) {}

    std::shared_ptr<Detail::CancellationStateBase> _state;
};

// Move-only owner of a cancellation state. Destroying a source disposes it (it unlinks from the tokens
// it was linked to and stops its CancelAfter timer) but does not cancel: an owner whose pending work
// must stop calls Cancel() first. After Dispose(), Cancel() and CancelAfter() do nothing; tokens handed
// out keep reporting the state they had.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    CancellationToken Token() const noexcept;
    bool IsCancellationRequested() const noexcept;

    // Runs the registered callbacks on this thread, newest first. Every callback runs even if one
    // throws; the first exception is rethrown afterwards. A second call does nothing.
    void Cancel();
    // Cancels once the scheduler's real time has advanced by `delay` (checked in the update pass).
    // A later call replaces the pending deadline. Throws std::invalid_argument for a negative delay.
    void CancelAfter(std::chrono::milliseconds delay);
    void Dispose() noexcept;

    // A source that is cancelled when any of the given tokens is (at once if one already is).
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    static CancellationTokenSource CreateLinkedTokenSource(CancellationToken token) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{std::move(token)});
    }
    template <std::convertible_to<CancellationToken>... More>
    static CancellationTokenSource CreateLinkedTokenSource(CancellationToken a, CancellationToken b,
                                                           More&&... more) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{
            std::move(a), std::move(b), CancellationToken(std::forward<More>(more))...});
    }

private:
    std::shared_ptr<Detail::CancellationStateBase> _state;
};

namespace Detail {
[[noreturn]] void ThrowOperationCanceled();
// Called by the scheduler's update pass for a source armed by CancelAfter; true once the entry is
// finished with (cancelled now, cancelled otherwise, disposed or rearmed elsewhere).
bool PollCancelTimer(const std::shared_ptr<CancellationStateBase>& state, double realtime);
void DisarmCancelTimer(const std::shared_ptr<CancellationStateBase>& state) noexcept;
}  // namespace Detail

}  // namespace Tasks
