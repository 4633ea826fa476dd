/*
 * Checks what becomes of suspended coroutines when their owner dies, their Task is dropped or the
 * scheduler is reset. A wait is ended by throwing OperationCanceledException into the frame, so
 * locals unwind and the code after the wait does not run. The tests follow this through counters,
 * weak pointers to objects kept in the frames, and the scheduler's PendingCount.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Tasks/TasksFixture.h"
#include "Tasks/Waits.h"

using namespace Tasks;
using namespace std::chrono_literals;

namespace {

class LifetimeTest : public TasksTest::TasksFixture {};

// An owner whose member coroutine touches `this` after the wait, as components do. Its destructor
// cancels, so the pending wait unwinds instead of resuming into the freed object.
class Owner {
public:
    // RunAsync starts at once and uses _cancel and _finished, so it is called in the body, after
    // the members are initialised, rather than in the initialiser list.
    explicit Owner(int* finished) : _finished(finished) { _task = RunAsync(); }
    // Runs before the members are destroyed, so the token is already cancelled when _task lets go
    // of the suspended frame.
    ~Owner() { _cancel.Cancel(); }

private:
    Task<void> RunAsync() {
        // Lives in the coroutine frame across the wait. On resumption its 11 characters are added
        // to _value; on cancellation unwinding frees it without touching the owner.
        auto payload = std::make_unique<std::string>("frame-owned");
        co_await Delay(2s, _cancel.Token());
        _value += payload->size();
        ++*_finished;
    }

    CancellationTokenSource _cancel;
    std::size_t _value = 0;
    int* _finished;
    Task<void> _task;
};

// Suspends in one of four kinds of wait that do not end by themselves during the test. Parameters
// are taken by value, so frameLife lives exactly as long as the frame and a weak pointer to it
// shows when the frame is freed.
Task<void> ParkedOn(int kind, std::shared_ptr<int> frameLife, TaskCompletionSource<int> source) {
    switch (kind) {
        case 0:
            // The endless loop is left only by an exception, so control does not fall through into
            // the next case.
            for (;;) co_await NextFrame();
        case 1:
            co_await Delay(1h, DelayType::Realtime);
            break;
        case 2:
            co_await WaitUntil([] { return false; });
            break;
        case 3:
            co_await source.Task();
            break;
    }
}

// Catches the cancellation and tries to wait again, as a retry loop would.
Task<void> RetriesAfterCancel(int* attempts) {
    for (;;) {
        try {
            ++*attempts;
            co_await NextFrame();
        } catch (const OperationCanceledException&) {
            if (*attempts > 3) throw;
        }
    }
}

}  // namespace

TEST_F(LifetimeTest, DestroyedOwnerIsNeverResumedInto) {
    int finished = 0;
    auto alive = std::make_unique<Owner>(&finished);
    // 21 frames of 0.1 s make 2.1 s, one frame beyond the owner's 2 s delay.
    Steps(21);
    EXPECT_EQ(finished, 1) << "control: a live owner resumes after its delay";

    auto doomed = std::make_unique<Owner>(&finished);
    Step();
    // Only requests cancellation; the wait itself ends in one of the passes below, when the Owner
    // is already gone.
    doomed.reset();
    Steps(30);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
    EXPECT_TRUE(unobserved.empty()) << "cancellation is not a reported failure";
}

TEST_F(LifetimeTest, ResetCancelsEveryPendingWaitAndFreesDetachedFrames) {
    std::vector<std::weak_ptr<int>> frames;
    std::vector<Task<void>> owned;
    TaskCompletionSource<int> source;
    // Makes eight frames, an owned and a forgotten one for each kind. Even indices are owned and
    // odd ones forgotten, which the check after the reset relies on.
    for (int kind = 0; kind < 4; ++kind) {
        for (bool forget : {false, true}) {
            auto life = std::make_shared<int>(kind);
            frames.push_back(life);
            // Moving `life` in leaves the frame with the sole strong reference, so the weak
            // pointer expires when the frame does.
            Task<void> task = ParkedOn(kind, std::move(life), source);
            if (forget)
                task.Forget();
            else
                owned.push_back(std::move(task));
        }
    }
    // The NextFrame loops resume and wait again while the others stay suspended, so eight waits
    // remain, those on the completion source included.
    Step();
    EXPECT_EQ(Scheduler::Main().PendingCount(), 8u);

    Scheduler::Main().Reset();
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].expired(), i % 2 == 1) << "frame " << i << ": detached frames free themselves";
    for (Task<void>& task : owned) EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(unobserved.empty());
    EXPECT_EQ(Scheduler::Main().Now().time, 0.0);

    // The source still works; nobody waits on it any more.
    EXPECT_TRUE(source.TrySetResult(1));
}

TEST_F(LifetimeTest, WaitsStartedDuringResetThrowAtOnce) {
    int attempts = 0;
    Task<void> task = RetriesAfterCancel(&attempts);
    Step();
    Scheduler::Main().Reset();
    EXPECT_TRUE(task.IsCanceled());
    // The first attempt passes with the step and the second is pending at the reset. It is
    // cancelled, attempts 3 and 4 throw without suspending, and the fourth is rethrown because 4 >
    // 3.
    EXPECT_EQ(attempts, 4);

    // Afterwards waits suspend normally again.
    attempts = 0;
    Task<void> again = RetriesAfterCancel(&attempts);
    Step();
    EXPECT_FALSE(again.IsCompleted());
    EXPECT_EQ(attempts, 2);
}

TEST_F(LifetimeTest, ResetCancelsACompletionQueuedFromAnotherThread) {
    TaskCompletionSource<int> source;
    Task<int> task = source.Task();
    std::thread worker([&] { EXPECT_TRUE(source.TrySetResult(5)); });
    worker.join();
    // The result 5 is already set, but the awaiter is resumed only through the main scheduler.
    // Resetting before the next pass cancels that queued resumption, so the task ends cancelled.
    Scheduler::Main().Reset();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
}

TEST_F(LifetimeTest, PassAndResetRefuseToNest) {
    // The lambda captures nothing because its closure is destroyed at the end of this statement
    // while the coroutine is still suspended.
    Task<void> nested = []() -> Task<void> {
        co_await NextFrame();
        Scheduler::Main().RunUpdatePass({});
    }();
    Task<void> resetInPass = []() -> Task<void> {
        co_await NextFrame();
        Scheduler::Main().Reset();
    }();
    Step();
    // The logic_error is thrown inside the coroutine during the pass, so it is stored in the task
    // and does not escape from Step().
    EXPECT_THROW(nested.Result(), std::logic_error);
    EXPECT_THROW(resetInPass.Result(), std::logic_error);
}
