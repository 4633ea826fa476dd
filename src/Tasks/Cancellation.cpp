/*
 * Implements cancellation over one shared state per source, which tokens hold strongly and
 * registrations weakly. Register adds a callback under the mutex; CancelState, reached from
 * Cancel, a linked token or the scheduler's PollCancelTimer, sets the flag once and drains the
 * list from the back. Callbacks run with the mutex released, so they may use the same source
 * again. Disposing an uncancelled source frees its callbacks without running them.
 */
#include "Tasks/Cancellation.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "Tasks/Scheduler.h"

namespace Tasks {

namespace Detail {

// The mutex guards these fields; only the inherited atomic flag is read without it. Sources create
// their state as this type, which is what makes the static_casts from the base valid.
struct CancellationState final : CancellationStateBase {
    std::mutex mutex;
    std::condition_variable callbackDone;
    // Kept in registration order, so taking from the back runs the newest first.
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    // Ids start at 1 because 0 means "none" in both runningId and a registration's _id.
    std::uint64_t nextId = 1;
    std::uint64_t runningId = 0;
    std::thread::id runningThread;
    bool disposed = false;
    // Registrations on the tokens this source is linked to.
    std::vector<CancellationRegistration> links;
    // CancelAfter: deadline on the scheduler's real time, polled by the scheduler while armed.
    bool timerArmed = false;
    // True while the scheduler holds an entry for this state. It is separate from timerArmed so
    // that rearming moves the deadline without queuing a second entry.
    bool timerQueued = false;
    // Armed off the main thread: the deadline holds the delay until the first pass sees it.
    bool timerFromFirstPoll = false;
    double timerDeadline = 0;
};

namespace {

CancellationState& StateOf(const std::shared_ptr<CancellationStateBase>& state) {
    return static_cast<CancellationState&>(*state);
}

void CancelState(const std::shared_ptr<CancellationStateBase>& base) {
    CancellationState& state = StateOf(base);
    std::vector<CancellationRegistration> links;
    std::unique_lock<std::mutex> lock(state.mutex);
    // The first caller does the work; a later or nested call returns at once, possibly while
    // callbacks are still running.
    if (state.cancelled.load(std::memory_order_relaxed) || state.disposed) return;
    // Set before the callbacks run: from here on Register runs new callbacks itself, so the list
    // can only shrink.
    state.cancelled.store(true, std::memory_order_release);
    state.timerArmed = false;
    links = std::move(state.links);
    std::exception_ptr first;
    while (!state.callbacks.empty()) {
        auto [id, callback] = std::move(state.callbacks.back());
        state.callbacks.pop_back();
        // Lets Unregister on another thread recognise the callback in progress and wait for it.
        state.runningId = id;
        state.runningThread = std::this_thread::get_id();
        lock.unlock();
        try {
            callback();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
        // Destroys the captures before runningId is cleared, so a waiting Unregister returns only
        // after they are gone.
        callback = nullptr;
        lock.lock();
        state.runningId = 0;
        state.callbackDone.notify_all();
    }
    lock.unlock();
    // Dropping the links locks the parent states, so it happens without holding this mutex.
    links.clear();
    if (first) std::rethrow_exception(first);
}

void DisposeState(const std::shared_ptr<CancellationStateBase>& base) noexcept {
    CancellationState& state = StateOf(base);
    std::vector<CancellationRegistration> links;
    // Declared outside the locked block so that captures and links are destroyed after the mutex
    // is released; their destructors may need this or another state's lock.
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.disposed) return;
        state.disposed = true;
        state.timerArmed = false;
        links = std::move(state.links);
        // Not cancelled now, never will be: free what the callbacks hold.
        callbacks = std::move(state.callbacks);
    }
}

}  // namespace

[[noreturn]] void ThrowOperationCanceled() {
    throw OperationCanceledException();
}

bool PollCancelTimer(const std::shared_ptr<CancellationStateBase>& base, double realtime) {
    CancellationState& state = StateOf(base);
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        // Returning true tells the scheduler to drop the entry, and clearing timerQueued lets a
        // later CancelAfter add a new one.
        if (!state.timerArmed || state.disposed || state.cancelled.load(std::memory_order_relaxed)) {
            state.timerQueued = false;
            return true;
        }
        // Turns a bare delay into a deadline once: 1.5 seconds first seen at realtime 10.0 becomes
        // 11.5.
        if (std::exchange(state.timerFromFirstPoll, false)) state.timerDeadline += realtime;
        // Same tolerance as Delay for clocks summed from frame deltas.
        if (realtime + 1e-9 < state.timerDeadline) return false;
        state.timerArmed = false;
        state.timerQueued = false;
    }
    // Called after the block has released the mutex, because CancelState locks it again and it is
    // not recursive.
    CancelState(base);
    return true;
}

void DisarmCancelTimer(const std::shared_ptr<CancellationStateBase>& base) noexcept {
    CancellationState& state = StateOf(base);
    std::lock_guard<std::mutex> lock(state.mutex);
    state.timerArmed = false;
    // Cleared as well, so that a later CancelAfter queues the state again.
    state.timerQueued = false;
}

}  // namespace Detail

OperationCanceledException::OperationCanceledException()
    : std::runtime_error("The operation was canceled.") {}

OperationCanceledException::OperationCanceledException(const std::string& message)
    : std::runtime_error(message) {}

// CancellationRegistration

CancellationRegistration::CancellationRegistration(std::weak_ptr<Detail::CancellationStateBase> state,
                                                   std::uint64_t id) noexcept
    : _state(std::move(state)), _id(id) {}

// Zeroing the other id leaves the moved-from handle with nothing to unregister.
CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // The callback this handle held so far is removed before it takes over the other one.
        Unregister();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    Unregister();
}

bool CancellationRegistration::Unregister() noexcept {
    // Taking the id makes a second call return false.
    std::uint64_t id = std::exchange(_id, 0);
    std::shared_ptr<Detail::CancellationStateBase> base = _state.lock();
    _state.reset();
    if (id == 0 || !base) return false;
    auto& state = static_cast<Detail::CancellationState&>(*base);
    // Declared before the lock so that the captures are destroyed after the mutex is released.
    std::function<void()> removed;
    std::unique_lock<std::mutex> lock(state.mutex);
    for (auto it = state.callbacks.begin(); it != state.callbacks.end(); ++it) {
        if (it->first == id) {
            removed = std::move(it->second);
            state.callbacks.erase(it);
            lock.unlock();
            return true;
        }
    }
    // Running right now on another thread: wait so that its captures may be freed after we return.
    if (state.runningId == id && state.runningThread != std::this_thread::get_id())
        state.callbackDone.wait(lock, [&] { return state.runningId != id; });
    // The callback has already been taken out of the list or freed by disposal. If it is running
    // on this very thread, waiting would deadlock, so a callback may drop its own registration.
    return false;
}

// CancellationToken

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) Detail::ThrowOperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    // A default token can never be cancelled, so there is nothing to register on and the handle is
    // inert.
    if (!_state || !callback) return {};
    auto& state = static_cast<Detail::CancellationState&>(*_state);
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        // Checked under the mutex that CancelState holds while setting the flag, so a callback is
        // either queued before the cancellation or run below, not lost between them.
        if (!state.cancelled.load(std::memory_order_relaxed)) {
            if (state.disposed) return {};
            std::uint64_t id = state.nextId++;
            state.callbacks.emplace_back(id, std::move(callback));
            return CancellationRegistration(_state, id);
        }
    }
    // Runs outside the lock; the callback was not moved from, since the branch that moves it
    // returns. An exception from it leaves through Register.
    callback();
    return {};
}

// CancellationTokenSource

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() {
    Dispose();
}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : _state(std::move(other._state)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        // Disposes the old state without cancelling it, so its pending callbacks will not run.
        Dispose();
        _state = std::move(other._state);
    }
    return *this;
}

CancellationToken CancellationTokenSource::Token() const noexcept {
    // A moved-from source has no state and gives a token that is never cancelled.
    return CancellationToken(_state);
}

bool CancellationTokenSource::IsCancellationRequested() const noexcept {
    return _state && _state->cancelled.load(std::memory_order_acquire);
}

void CancellationTokenSource::Cancel() {
    if (_state) Detail::CancelState(_state);
}

void CancellationTokenSource::CancelAfter(std::chrono::milliseconds delay) {
    if (delay.count() < 0) throw std::invalid_argument("CancelAfter needs a delay of zero or more");
    if (!_state) return;
    auto& state = static_cast<Detail::CancellationState&>(*_state);
    bool queue = false;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.disposed || state.cancelled.load(std::memory_order_relaxed)) return;
        Scheduler& scheduler = Scheduler::Main();
        // Now() belongs to the main thread.
        state.timerFromFirstPoll = !scheduler.IsMainThread();
        state.timerArmed = true;
        // On the main thread at realtime 20.0, a delay of 1500 ms gives 21.5; off it, just 1.5 is
        // stored until the first poll. A zero delay still waits for a poll instead of cancelling
        // here.
        state.timerDeadline = (state.timerFromFirstPoll ? 0.0 : scheduler.Now().realtime) +
                              std::chrono::duration<double>(delay).count();
        // Only the call that finds no entry queued adds one; others just replace the deadline.
        queue = !std::exchange(state.timerQueued, true);
    }
    if (queue) Scheduler::Main().AddCancelTimer(_state);
}

void CancellationTokenSource::Dispose() noexcept {
    if (_state) Detail::DisposeState(_state);
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    // The callbacks stored in the parent tokens hold the new state weakly, so a long-lived parent
    // does not keep a discarded source alive.
    std::weak_ptr<Detail::CancellationStateBase> weak = source._state;
    std::vector<CancellationRegistration> links;
    links.reserve(tokens.size());
    for (const CancellationToken& token : tokens) {
        // Register runs the callback at once on a cancelled token, which cancels this source and
        // makes further links pointless.
        if (source.IsCancellationRequested()) break;
        links.push_back(token.Register([weak] {
            if (auto state = weak.lock()) Detail::CancelState(state);
        }));
    }
    auto& state = static_cast<Detail::CancellationState&>(*source._state);
    std::lock_guard<std::mutex> lock(state.mutex);
    // A parent may have cancelled the source meanwhile; CancelState has then already run, so the
    // links are left to the local vector. It is destroyed after the lock, which matters because
    // unregistering may wait for a callback that needs this mutex.
    if (!state.cancelled.load(std::memory_order_relaxed)) state.links = std::move(links);
    return source;
}

}  // namespace Tasks
