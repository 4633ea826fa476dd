#pragma once

// The main-thread scheduler behind every wait of the task library.
//
// Engine::Runtime calls Scheduler::Main().RunUpdatePass(times) once per frame, on the main thread;
// every continuation of a wait resumes there. Waits registered during a pass are first checked in the
// next pass, so a loop awaiting NextFrame() runs once per pass. A wait registered from another thread
// is handed over through a locked queue and resumes on the main thread too.
//
// Order inside a pass: CancelAfter timers fire, then cross-thread completions resume, then NextFrame /
// Yield waits, then Delay / WaitUntil / WaitWhile waits. A cancelled wait ends with
// OperationCanceledException in the first pass that sees its token cancelled.

#include <atomic>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Tasks/Cancellation.h"

namespace Tasks {

// Clock readings of one frame, in seconds since start.
struct FrameTimes {
    double time = 0;          // scaled game time: stands still at time scale 0
    double unscaledTime = 0;  // game time without the time scale
    double realtime = 0;      // wall-clock time since start
    std::int64_t frameCount = 0;
};

enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

namespace Detail {

// One suspended leaf wait. It lives inside the suspended coroutine frame (in the awaiter), and frames
// are never destroyed while suspended, so the scheduler's pointer stays valid until it resumes it.
struct WaitNode {
    std::coroutine_handle<> handle;
    CancellationToken token;
    bool canceled = false;     // set before resuming: the wait ends with OperationCanceledException
    bool wakeable = false;     // a next-frame wait that RunWokenWaits may resume before its pass
    std::exception_ptr error;  // a predicate that threw while polled
};

struct PolledWait : WaitNode {
    enum class Kind : std::uint8_t { Delay, Until, While };
    Kind kind = Kind::Delay;
    DelayType delayType = DelayType::DeltaTime;
    double deadline = 0;
    // Started off the main thread: `deadline` holds the duration until the pass that takes it over.
    bool deadlineFromRegistration = false;
    std::function<bool()> predicate;
};

// A wait held by something other than the scheduler (a TaskCompletionSource). The scheduler keeps a
// list of them so that Reset() can reach every suspended frame.
struct ExternalWait : WaitNode {
    ExternalWait* prev = nullptr;
    ExternalWait* next = nullptr;
    bool linked = false;
    // Removes the wait from its holder; false if the holder already took it for resumption.
    virtual bool TryDetachFromSource() noexcept = 0;

protected:
    ~ExternalWait() = default;
};

}  // namespace Detail

class Scheduler {
public:
    // The one scheduler of the frame loop. Never destroyed, so nothing of it runs during static
    // destruction and frames still suspended at exit stay reachable.
    static Scheduler& Main() {
        static Scheduler* const instance = new Scheduler();
        return *instance;
    }

    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Main thread only; the calling thread becomes the main thread (until then: the thread that
    // initialised the library, normally the one running main()). Throws std::logic_error when
    // called from inside a pass.
    void RunUpdatePass(const FrameTimes& times);
    // Publishes the clock of a frame that is starting before its pass runs, so that waits started
    // earlier in the frame (a component's Start) count from this frame's time. Main thread only.
    void BeginFrame(const FrameTimes& times) noexcept { _now = times; }
    // Times of the current pass (of the last one between passes; zero before the first).
    const FrameTimes& Now() const noexcept { return _now; }
    // Suspended waits known to the scheduler (including TaskCompletionSource waits and queued
    // cross-thread completions). Exact between passes.
    std::size_t PendingCount() const;
    // Between passes, main thread: resumes now the completions from other threads, then the next-frame
    // waits marked wakeable in the order registered; the others stay for the pass. Returns the count.
    std::size_t RunWokenWaits();
    // Teardown: every pending wait ends with OperationCanceledException right now (inside this call),
    // so the suspended coroutines unwind, run their destructors and free their frames the normal way;
    // nothing is destroyed under a running chain. While it runs, any new wait throws at once. Clears
    // CancelAfter timers and sets Now() back to zero. Main thread only, not inside a pass.
    void Reset();

    bool IsMainThread() const noexcept { return std::this_thread::get_id() == _mainThread.load(); }
    bool IsInUpdatePass() const noexcept { return _inPass.load(std::memory_order_relaxed); }
    bool IsResetting() const noexcept { return _resetting.load(std::memory_order_relaxed); }

    // For the awaitables of this library.
    void RegisterNextFrame(Detail::WaitNode* node) {
        if (IsMainThread())
            _nextFrame.push_back(node);
        else
            Post(node, PostKind::NextFrame);
    }
    void RegisterPolled(Detail::PolledWait* node);
    void LinkExternal(Detail::ExternalWait* node);
    void UnlinkExternal(Detail::ExternalWait* node) noexcept;
    // Thread-safe: resumes the node in the next pass.
    void PostResume(Detail::WaitNode* node);
    // Thread-safe: polls the CancelAfter deadline of the state in every pass until it is done.
    void AddCancelTimer(std::weak_ptr<Detail::CancellationStateBase> state);

private:
    Scheduler();
    ~Scheduler() = default;

    enum class PostKind : std::uint8_t { Resume, NextFrame, Polled };
    struct Posted {
        Detail::WaitNode* node;
        PostKind kind;
    };
    void Post(Detail::WaitNode* node, PostKind kind);
    void FireCancelTimers();
    void PollWaits();
    static void ResumeNode(Detail::WaitNode* node, bool cancel);
    Detail::ExternalWait* PopExternal() noexcept;

    FrameTimes _now;
    std::atomic<bool> _inPass{false};
    std::atomic<bool> _resetting{false};
    std::atomic<std::thread::id> _mainThread;

    std::vector<Detail::WaitNode*> _nextFrame;
    std::vector<Detail::WaitNode*> _nextFrameWork;
    std::vector<Detail::WaitNode*> _wokenWork;
    std::vector<Detail::PolledWait*> _polled;
    std::vector<Detail::PolledWait*> _polledIncoming;

    mutable std::mutex _postMutex;
    std::vector<Posted> _posted;
    std::vector<Posted> _postedWork;

    mutable std::mutex _externalMutex;
    Detail::ExternalWait* _externalHead = nullptr;
    std::size_t _externalCount = 0;

    std::mutex _timerMutex;
    std::vector<std::weak_ptr<Detail::CancellationStateBase>> _cancelTimers;
};

}  // namespace Tasks
