/*
 * Checks the waits a coroutine can suspend on: frames, wakes, delays, predicates, WhenAll, WhenAny
 * and completion sources. Helper coroutines wait and then note what happened in variables of the
 * test, while the test moves the scheduler one pass at a time and compares. Nothing resumes by
 * itself between passes except through RunWakeWaits or a completion on the main thread. Threads
 * are joined before their results are read, so the outcomes do not depend on timing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Tasks/TaskCompletionSource.h"
#include "Tasks/TasksFixture.h"
#include "Tasks/Waits.h"
#include "Tasks/Wake.h"

using namespace Tasks;
using TasksTest::FailAfterFrames;
using TasksTest::ValueAfterFrames;
using namespace std::chrono_literals;

namespace {

class WaitTest : public TasksTest::TasksFixture {};

// Each kind of wait that a token can cancel, built so that it would not end by itself in the test.
enum class WaitKind { NextFrame, Yield, ScaledDelay, UnscaledDelay, RealtimeDelay, WaitUntil, WaitWhile };

// Drives both token tests. A new kind of wait must be added here as well as to the enum, Name and
// WaitOnce, or the tests will pass without covering it.
const WaitKind AllWaitKinds[] = {WaitKind::NextFrame,     WaitKind::Yield,         WaitKind::ScaledDelay,
                                 WaitKind::UnscaledDelay, WaitKind::RealtimeDelay, WaitKind::WaitUntil,
                                 WaitKind::WaitWhile};

// Labels the failing kind in test output. There is no default case, so a compiler can warn about
// an enumerator that is not handled; the final return serves values outside the enum.
const char* Name(WaitKind kind) {
    switch (kind) {
        case WaitKind::NextFrame:
            return "NextFrame";
        case WaitKind::Yield:
            return "Yield";
        case WaitKind::ScaledDelay:
            return "ScaledDelay";
        case WaitKind::UnscaledDelay:
            return "UnscaledDelay";
        case WaitKind::RealtimeDelay:
            return "RealtimeDelay";
        case WaitKind::WaitUntil:
            return "WaitUntil";
        case WaitKind::WaitWhile:
            return "WaitWhile";
    }
    return "?";
}

// Counts how often the code after the wait runs; NextFrame/Yield loop so that they stay pending.
Task<void> WaitOnce(WaitKind kind, CancellationToken token, int* after) {
    switch (kind) {
        case WaitKind::NextFrame:
            // The loop ends only by an exception, so the case needs no break and does not reach
            // the increment at the end of the function.
            for (;;) {
                co_await NextFrame(token);
                ++*after;
            }
        case WaitKind::Yield:
            for (;;) {
                co_await Yield(token);
                ++*after;
            }
        case WaitKind::ScaledDelay:
            // 100 s is far beyond the few frames of 0.1 s that the tests run, so only the token
            // can end this wait.
            co_await Delay(100s, DelayType::DeltaTime, token);
            break;
        case WaitKind::UnscaledDelay:
            co_await Delay(100s, DelayType::UnscaledDeltaTime, token);
            break;
        case WaitKind::RealtimeDelay:
            co_await Delay(100s, DelayType::Realtime, token);
            break;
        case WaitKind::WaitUntil:
            // The predicate stays false, so only cancellation ends the wait.
            co_await WaitUntil([] { return false; }, token);
            break;
        case WaitKind::WaitWhile:
            co_await WaitWhile([] { return true; }, token);
            break;
    }
    ++*after;
}

Task<void> CountPasses(int* passes) {
    for (;;) {
        co_await NextFrame();
        ++*passes;
    }
}

Task<void> DelayThenMark(std::chrono::milliseconds delay, DelayType type, bool* done) {
    co_await Delay(delay, type);
    *done = true;
}

Task<void> VoidAfterFrames(int frames, int* done) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    ++*done;
}

// Notes the pass number at the moment of resumption. The pointers are read after the wait, so the
// variables must outlive the task.
Task<void> WaitUntilFlag(const bool* flag, int* resumedAt, const int* pass) {
    co_await WaitUntil([flag] { return *flag; });
    *resumedAt = *pass;
}

// Takes a copy of the source, which shares its outcome with the caller's copy. Records the thread
// and whether a pass was running at the moment of resumption.
Task<int> AwaitSource(TaskCompletionSource<int> source, std::thread::id* resumedOn, bool* inPass) {
    int value = co_await source.Task();
    *resumedOn = std::this_thread::get_id();
    *inPass = Scheduler::Main().IsInUpdatePass();
    co_return value;
}

}  // namespace

TEST_F(WaitTest, NextFrameResumesOncePerPass) {
    int passes = 0;
    Task<void> counter = CountPasses(&passes);
    // The counter starts eagerly but stops at its first wait, so nothing is counted before a pass.
    // Each pass then adds exactly one, although the loop waits again at once.
    EXPECT_EQ(passes, 0);
    Steps(3);
    EXPECT_EQ(passes, 3);
}

// Notes `name` each time it resumes, `times` times over.
static Task<void> NoteResumes(std::vector<std::string>* order, std::string name, bool wakeable, int times) {
    // Every round registers a new wait, so with several rounds the coroutine goes to the back of
    // the order each time.
    for (int i = 0; i < times; ++i) {
        if (wakeable)
            co_await NextFrameOrWake();
        else
            co_await NextFrame();
        order->push_back(name);
    }
}

// A wake between passes resumes the wakeable waits alone, in the order they were registered; a wait that
// a resumed one registers waits for the next wake or pass, and the others keep their place in the pass.
TEST_F(WaitTest, AWakeBetweenPassesResumesOnlyTheWakeableWaitsInTheirOrder) {
    std::vector<std::string> order;
    Task<void> a = NoteResumes(&order, "a", true, 2);
    Task<void> plain = NoteResumes(&order, "plain", false, 1);
    Task<void> b = NoteResumes(&order, "b", true, 1);
    // Resumes the first wait of a and the wait of b, hence 2. The second wait of a is registered
    // during this call and is not run by it, or the count would be 3.
    EXPECT_EQ(RunWakeWaits(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(b.IsCompleted());
    EXPECT_FALSE(a.IsCompleted()) << "its second wait is for the next wake or pass";
    Step();
    // "plain" was registered before the second wait of a, so it comes first in the pass.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "plain", "a"}));
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_TRUE(plain.IsCompleted());
    // No wait is left, neither wakeable nor plain.
    EXPECT_EQ(RunWakeWaits(), 0u);
}

// A wake also resumes what other threads completed, before the wakeable waits as a pass would; a wait
// that another thread registered, and what a resumed awaiter waits for next, stay for the pass.
TEST_F(WaitTest, AWakeResumesCompletionsFromOtherThreadsFirstAndLeavesTheirRegistrationsForThePass) {
    std::vector<std::string> order;
    TaskCompletionSource<int> source;
    // The lambda captures by reference, so it is kept in a named variable: the closure must
    // outlive the suspended coroutine, which still reads `order` and `source` through it.
    auto awaitSource = [&]() -> Task<void> {
        order.push_back("completion " + std::to_string(co_await source.Task()));
        co_await NextFrame();
        order.push_back("after the completion");
    };
    Task<void> completion = awaitSource();
    Task<void> wakeable = NoteResumes(&order, "wakeable", true, 1);
    Task<void> offThread;
    std::thread([&] {
        // Runs up to its first wait on this thread, so the registration comes from outside the
        // main thread, and before the completion below.
        offThread = NoteResumes(&order, "registered off the main thread", false, 1);
        source.TrySetResult(3);
    }).join();
    EXPECT_TRUE(order.empty()) << "nothing resumes on the completing thread";
    // Counts the completion and the wakeable wait. The wait registered by the thread is not
    // included, nor is the NextFrame that the resumed awaiter starts.
    EXPECT_EQ(RunWakeWaits(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"completion 3", "wakeable"}));
    // The two waits that are left are plain ones, which a wake does not resume.
    EXPECT_EQ(RunWakeWaits(), 0u);
    Step();
    // In the pass the main thread's wait comes before the one from the other thread, although that
    // one was registered earlier.
    EXPECT_EQ(order, (std::vector<std::string>{"completion 3", "wakeable", "after the completion",
                                               "registered off the main thread"}));
    EXPECT_TRUE(completion.IsCompleted());
    EXPECT_TRUE(wakeable.IsCompleted());
    EXPECT_TRUE(offThread.IsCompleted());
}

// Without a wake the pass resumes wakeable and plain waits together, in the order they were registered.
TEST_F(WaitTest, WithoutAWakeAWakeableWaitKeepsItsPlaceInThePass) {
    std::vector<std::string> order;
    Task<void> plain = NoteResumes(&order, "plain", false, 1);
    Task<void> wakeable = NoteResumes(&order, "wakeable", true, 1);
    Task<void> last = NoteResumes(&order, "last", false, 1);
    // No wake has run, so the wakeable wait keeps its middle place between the plain ones.
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"plain", "wakeable", "last"}));
}

TEST_F(WaitTest, CancelledTokenEndsEveryWaitInTheNextPass) {
    for (WaitKind kind : AllWaitKinds) {
        SCOPED_TRACE(Name(kind));
        CancellationTokenSource source;
        int after = 0;
        Task<void> task = WaitOnce(kind, source.Token(), &after);
        // Shows that the wait is really pending before it is cancelled. NextFrame and Yield have
        // been through their loop by now, so `after` need not be 0 and its value is kept for
        // comparison.
        Step();
        ASSERT_FALSE(task.IsCompleted());
        int afterBeforeCancel = after;

        source.Cancel();
        EXPECT_FALSE(task.IsCompleted()) << "ends in the pass, not inside Cancel()";
        Step();
        EXPECT_TRUE(task.IsCanceled());
        // The count must not move: cancellation throws at the wait, so neither the loop body nor
        // the final increment runs again.
        EXPECT_EQ(after, afterBeforeCancel) << "code after the wait ran";
        EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
    }
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(WaitTest, AlreadyCancelledTokenThrowsAtOnce) {
    for (WaitKind kind : AllWaitKinds) {
        SCOPED_TRACE(Name(kind));
        CancellationTokenSource source;
        source.Cancel();
        int after = 0;
        Task<void> task = WaitOnce(kind, source.Token(), &after);
        // Checked without a pass: the wait throws in the call that starts it, and nothing is left
        // with the scheduler.
        EXPECT_TRUE(task.IsCanceled());
        EXPECT_EQ(after, 0);
    }
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
}

TEST_F(WaitTest, ScaledDelayStandsStillAtTimeScaleZeroWhileUnscaledAndRealtimeRun) {
    bool scaled = false, unscaled = false, realtime = false;
    Task<void> a = DelayThenMark(2s, DelayType::DeltaTime, &scaled);
    Task<void> b = DelayThenMark(2s, DelayType::UnscaledDeltaTime, &unscaled);
    Task<void> c = DelayThenMark(2s, DelayType::Realtime, &realtime);

    // Seven frames of 0.25 s make 1.75 s, and the eighth reaches 2 s. A quarter is exact in
    // binary, so the sums have no rounding error. The time scale is 0, so scaled time stays at 0.
    Steps(7, 0.25, 0.0);
    EXPECT_FALSE(unscaled) << "ended before 2 s";
    Step(0.25, 0.0);
    EXPECT_TRUE(unscaled);
    EXPECT_TRUE(realtime);

    // Another 25 s of real time at scale 0 must not bring the scaled delay any closer to its end.
    Steps(100, 0.25, 0.0);
    EXPECT_FALSE(scaled);

    // Scaled time starts to move only here: 1.75 s after seven frames, then 2 s with the next.
    Steps(7, 0.25, 1.0);
    EXPECT_FALSE(scaled);
    Step(0.25, 1.0);
    EXPECT_TRUE(scaled);
}

// Counts the passes until each delay ends. A delay longer than zero ends in the first pass whose
// time reaches it: 100 ms at 0.25 s per frame takes one pass. Zero and negative delays still take
// one.
TEST_F(WaitTest, DelayEndsOnTheFirstPassAtItsDeadline) {
    struct Case {
        std::chrono::milliseconds delay;
        double dt;
        int passes;
    };
    const Case cases[] = {
        {1000ms, 1.0 / 60.0, 60},  // summed frame times must not push it a frame late
        {100ms, 0.25, 1},
        {0ms, 0.1, 1},  // never inside the call that starts it
        {-5ms, 0.1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay.count() << " ms at dt " << c.dt);
        // Both the scheduler's clock and the fixture's own times go back to zero, so each case
        // starts from the same time and no wait is carried over.
        Scheduler::Main().Reset();
        times = {};
        bool done = false;
        Task<void> task = DelayThenMark(c.delay, DelayType::DeltaTime, &done);
        int passes = 0;
        // The limit turns a delay that never ends into a failed comparison instead of a hanging
        // test.
        while (!done && passes < 1000) {
            Step(c.dt);
            ++passes;
        }
        EXPECT_EQ(passes, c.passes);
    }
}

TEST_F(WaitTest, WaitUntilChecksEveryPassAndSkipsSuspensionWhenAlreadyTrue) {
    bool flag = false;
    int pass = 0;
    int resumedAt = -1;
    Task<void> task = WaitUntilFlag(&flag, &resumedAt, &pass);
    // The predicate is false in passes 1 to 3. The loop leaves `pass` at 4, which is the number
    // noted when the flag is set and the next pass runs.
    for (pass = 1; pass <= 3; ++pass) Step();
    EXPECT_EQ(resumedAt, -1);
    flag = true;
    Step();
    EXPECT_EQ(resumedAt, 4);

    int immediate = -1;
    Task<void> already = WaitUntilFlag(&flag, &immediate, &pass);
    // No Step() in between: the predicate is already true, so the coroutine goes straight on and
    // notes the current value, still 4.
    EXPECT_EQ(immediate, pass);
}

TEST_F(WaitTest, ThrowingPredicateEndsTheWaitWithItsException) {
    bool armed = false;
    // The flag is passed as a parameter, not captured: the closure is gone after this statement,
    // while a parameter is kept in the coroutine frame.
    Task<void> task = [](bool* armedFlag) -> Task<void> {
        co_await WaitUntil([armedFlag]() -> bool {
            if (*armedFlag) throw std::runtime_error("predicate failed");
            return false;
        });
    }(&armed);
    // The predicate returns false here, so the wait stays pending and the exception comes from a
    // check made in a later pass.
    Step();
    armed = true;
    Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(WaitTest, WhenAllKeepsInputOrderWhenTasksFinishInReverse) {
    std::vector<Task<int>> tasks;
    // The first task ends after 4 frames with 0 and the last after 1 frame with 30, so results
    // gathered in order of completion would read 30, 20, 10, 0.
    for (int i = 0; i < 4; ++i) tasks.push_back(ValueAfterFrames(i * 10, 4 - i));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    Steps(3);
    EXPECT_FALSE(all.IsCompleted());
    Step();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{0, 10, 20, 30}));

    // With no input there is nothing to wait for: the task completes at once with an empty vector.
    Task<std::vector<int>> none = WhenAll(std::vector<Task<int>>{});
    EXPECT_TRUE(none.Result().empty());
}

TEST_F(WaitTest, WhenAllWaitsForAllThenRethrowsTheFirstFailureInInputOrder) {
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfterFrames(1, 1));
    // Fails in pass 3, later than "third" in pass 1, but stands earlier in the input. Its error is
    // therefore the one rethrown, not the one that came first in time.
    tasks.push_back(FailAfterFrames("second", 3));
    tasks.push_back(FailAfterFrames("third", 1));
    tasks.push_back(ValueAfterFrames(4, 5));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    // After four passes both failures have happened, but the last value needs a fifth, so the
    // combined task has to stay open.
    Steps(4);
    EXPECT_FALSE(all.IsCompleted()) << "must wait for every input";
    Step();
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "second");
    }
    Steps(2);
    EXPECT_TRUE(unobserved.empty()) << "the other failure counts as observed";
}

TEST_F(WaitTest, WhenAllOfVoidTasks) {
    int done = 0;
    // The second task finishes inside its own call, before WhenAll sees it. The mix of finished
    // and running tasks needs two passes, set by the slowest one.
    Task<void> all = WhenAll(VoidAfterFrames(2, &done), VoidAfterFrames(0, &done), VoidAfterFrames(1, &done));
    Step();
    EXPECT_FALSE(all.IsCompleted());
    Step();
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_FALSE(all.IsFaulted());
    EXPECT_EQ(done, 3);
}

TEST_F(WaitTest, WhenAnyGivesTheIndexOfTheFirstToFinish) {
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfterFrames(0, 3));
    tasks.push_back(ValueAfterFrames(1, 1));
    tasks.push_back(ValueAfterFrames(2, 2));
    Task<std::size_t> any = WhenAny(std::move(tasks));
    EXPECT_FALSE(any.IsCompleted());
    // The task at index 1 needs one frame, the others two and three, so this pass decides the
    // race.
    Step();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1u);
    // Enough passes for the other two to finish. WhenAny does not cancel them, so their waits stay
    // registered until then.
    Steps(3);
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u) << "losers run to their end";

    std::vector<Task<int>> done;
    // Index 0 still needs a frame, while 1 and 2 are already complete, so the answer is 1 and no
    // pass is needed.
    done.push_back(ValueAfterFrames(0, 1));
    done.push_back(ValueAfterFrames(1, 0));
    done.push_back(ValueAfterFrames(2, 0));
    EXPECT_EQ(WhenAny(std::move(done)).Result(), 1u) << "lowest index among those already done";

    // With no tasks there can be no winner, so this fails instead of waiting forever.
    EXPECT_THROW(WhenAny(std::vector<Task<int>>{}).Result(), std::invalid_argument);
}

TEST_F(WaitTest, WhenAnyRethrowsTheWinnersFailureAndReportsALosersLater) {
    std::vector<Task<int>> tasks;
    tasks.push_back(FailAfterFrames("winner", 1));
    tasks.push_back(FailAfterFrames("loser", 2));
    Task<std::size_t> any = WhenAny(std::move(tasks));
    Step();
    ASSERT_TRUE(any.IsFaulted());
    EXPECT_THROW(any.Result(), std::runtime_error);
    // The loser has not failed yet; it does so in the next pass. As the race is already decided,
    // its error then counts as unobserved and goes to the handler.
    EXPECT_TRUE(unobserved.empty());
    Step();
    EXPECT_EQ(UnobservedMessages(), std::vector<std::string>{"loser"});
}

TEST_F(WaitTest, DelayAsTaskServesAsTimeout) {
    CancellationTokenSource never;
    int after = 0;
    // The first task cannot end by itself, so the delay at index 1 wins. The delay is converted to
    // a Task<void> because WhenAny takes tasks. The losing wait is still pending at the end and is
    // cleared by the reset in TearDown.
    Task<std::size_t> race =
        WhenAny(WaitOnce(WaitKind::WaitUntil, never.Token(), &after), Task<void>(Delay(1s)));
    Steps(9);
    EXPECT_FALSE(race.IsCompleted());
    // Ten additions of 0.1 come to slightly less than 1 in a double, yet the delay must end in
    // this tenth pass.
    Step();
    ASSERT_TRUE(race.IsCompleted());
    EXPECT_EQ(race.Result(), 1u);
}

TEST_F(WaitTest, CompletionSourceFirstOutcomeWins) {
    TaskCompletionSource<int> source;
    Task<int> task = source.Task();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_FALSE(source.TrySetCanceled());
    ASSERT_TRUE(task.IsCompleted()) << "main-thread completion resumes inline";
    EXPECT_EQ(task.Result(), 1);
    EXPECT_EQ(source.Task().Result(), 1) << "a task taken afterwards is already complete";

    TaskCompletionSource<void> canceled;
    // One source can hand out several tasks, and its single outcome completes all of them.
    Task<void> a = canceled.Task();
    Task<void> b = canceled.Task();
    EXPECT_TRUE(canceled.TrySetCanceled());
    EXPECT_FALSE(canceled.TrySetResult());
    EXPECT_TRUE(a.IsCanceled());
    EXPECT_TRUE(b.IsCanceled());

    TaskCompletionSource<int> failed;
    Task<int> c = failed.Task();
    EXPECT_TRUE(failed.TrySetException(std::make_exception_ptr(std::runtime_error("first"))));
    // The order does not matter to the rule: an exception set first also shuts out a later result.
    EXPECT_FALSE(failed.TrySetResult(3));
    try {
        c.Result();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
}

TEST_F(WaitTest, CompletionFromAnotherThreadResumesOnTheMainThreadInTheNextPass) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    bool inPass = false;
    Task<int> task = AwaitSource(source, &resumedOn, &inPass);

    // Each starts with the opposite of what is expected, so the checks fail if the worker did not
    // assign them.
    bool first = false, second = true;
    std::thread worker([&] {
        first = source.TrySetResult(42);
        second = source.TrySetResult(43);
    });
    worker.join();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(task.IsCompleted()) << "resumed on the completing thread";
    // The outcome is set, but the resumption is still queued with the scheduler and counts as one
    // pending entry.
    EXPECT_EQ(Scheduler::Main().PendingCount(), 1u);

    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_TRUE(inPass);
}

TEST_F(WaitTest, ManyThreadsRacingToCompleteOneSourceResumeTheAwaiterOnce) {
    // Repeated because the order in which the threads run differs from round to round.
    for (int round = 0; round < 20; ++round) {
        TaskCompletionSource<int> source;
        std::thread::id resumedOn;
        bool inPass = false;
        Task<int> task = AwaitSource(source, &resumedOn, &inPass);
        std::atomic<int> winners{0};
        std::vector<std::thread> threads;
        // `i` is captured by value because the loop changes it while the threads run. Each
        // TrySetResult that returns true adds one, so a total of 1 means a single winner.
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([&, i] { winners += source.TrySetResult(i) ? 1 : 0; });
        for (std::thread& t : threads) t.join();
        EXPECT_EQ(winners.load(), 1);
        // One pass after all threads have joined is enough, since the awaiter was queued by the
        // winning call.
        Step();
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(resumedOn, std::this_thread::get_id());
    }
}

TEST_F(WaitTest, WaitStartedOnAnotherThreadResumesOnTheMainThread) {
    std::thread::id resumedOn;
    Task<void> task;
    std::thread worker([&] {
        // Started on the worker, the coroutine runs there up to its wait. The wait belongs to the
        // main scheduler, so the rest must run on the thread that drives the passes. The id is
        // passed as a parameter because the closure does not outlive this statement.
        task = [](std::thread::id* id) -> Task<void> {
            co_await NextFrame();
            *id = std::this_thread::get_id();
        }(&resumedOn);
    });
    worker.join();
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}
