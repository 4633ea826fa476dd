/*
 * Checks cancellation sources, tokens and registrations: the order and thread of callbacks,
 * failures, linked sources and deadlines. Cancel() runs the callbacks registered through the
 * source's tokens before it returns, so counters can be read straight after it. Registrations are
 * kept in named locals because destroying one removes its callback. Deadlines set with CancelAfter
 * depend on the scheduler instead, so those tests move the clock with the fixture's Step and
 * Steps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Tasks/Cancellation.h"
#include "Tasks/TasksFixture.h"

using namespace Tasks;
using namespace std::chrono_literals;

namespace {

class CancellationTest : public TasksTest::TasksFixture {};

}  // namespace

TEST_F(CancellationTest, CancelRunsCallbacksNewestFirstOnceInsideTheCall) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::string order;
    // The registrations stay in scope until the end of the test; a discarded one would unregister
    // its callback at once. Registered as a, b, c, they run as c, b, a, which gives "cba".
    CancellationRegistration a = token.Register([&] { order += "a"; });
    CancellationRegistration b = token.Register([&] { order += "b"; });
    CancellationRegistration c = token.Register([&] { order += "c"; });
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());

    source.Cancel();
    EXPECT_EQ(order, "cba");
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    // A repeated Cancel() is allowed and finds nothing left to run, so the string does not grow to
    // "cbacba".
    source.Cancel();
    EXPECT_EQ(order, "cba");
}

TEST_F(CancellationTest, RegisteringOnACancelledTokenRunsAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    int calls = 0;
    CancellationRegistration registration = source.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // Unregister() returns true when it removed a callback that had not run. This one ran inside
    // Register, so there is nothing left to remove.
    EXPECT_FALSE(registration.Unregister());
}

TEST_F(CancellationTest, DestroyedRegistrationIsNeverCalled) {
    CancellationTokenSource source;
    int calls = 0;
    {
        // The registration's destructor at the end of this block removes the callback, although
        // the source lives on.
        CancellationRegistration dropped = source.Token().Register([&] { ++calls; });
    }
    CancellationRegistration removed = source.Token().Register([&] { ++calls; });
    EXPECT_TRUE(removed.Unregister());
    // Adds 10 where the other two callbacks add 1, so the total tells which ones ran: 10 means
    // this one alone, 11 or 12 would mean that a removed callback still ran.
    CancellationRegistration moved = source.Token().Register([&] { calls += 10; });
    // Moving hands the registration over. The callback must stay registered through `target` and
    // run once, not be dropped or doubled by the move.
    CancellationRegistration target = std::move(moved);
    source.Cancel();
    EXPECT_EQ(calls, 10);
}

TEST_F(CancellationTest, CallbacksRunOnTheCancellingThread) {
    CancellationTokenSource source;
    std::thread::id ranOn;
    CancellationRegistration registration =
        source.Token().Register([&] { ranOn = std::this_thread::get_id(); });
    std::thread::id workerId;
    std::thread worker([&] {
        workerId = std::this_thread::get_id();
        source.Cancel();
    });
    // The join orders the worker's writes to ranOn and workerId before the reads below, so neither
    // needs to be atomic.
    worker.join();
    EXPECT_EQ(ranOn, workerId);
}

TEST_F(CancellationTest, UnregisterWaitsForACallbackRunningOnAnotherThread) {
    CancellationTokenSource source;
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    // The callback sets `started` first and `finished` only after 50 ms, which leaves a window in
    // which the main thread can dispose of the registration while the callback is still running.
    CancellationRegistration registration = source.Token().Register([&] {
        started = true;
        std::this_thread::sleep_for(50ms);
        finished = true;
    });
    std::thread worker([&] { source.Cancel(); });
    while (!started) std::this_thread::yield();
    // Dispose() is called once the callback has begun. It must block until the callback returns,
    // since a caller may free what the callback uses right after it.
    registration.Dispose();
    EXPECT_TRUE(finished) << "returned while the callback was still running";
    worker.join();
}

TEST_F(CancellationTest, EveryCallbackRunsAndTheFirstFailureIsRethrown) {
    CancellationTokenSource source;
    std::string order;
    CancellationRegistration a = source.Token().Register([&] { order += "a"; });
    CancellationRegistration b = source.Token().Register([&] {
        order += "b";
        throw std::runtime_error("b failed");
    });
    // Registered last, so it runs first and its logic_error is the first failure. The later
    // runtime_error from b is not the one rethrown, and a still runs after both.
    CancellationRegistration c = source.Token().Register([&] {
        order += "c";
        throw std::logic_error("c failed");
    });
    try {
        source.Cancel();
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "c failed");
    }
    // Cancel() throws only after it has gone through the callbacks, so "a" is present despite the
    // two failures, and the source counts as cancelled.
    EXPECT_EQ(order, "cba");
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST_F(CancellationTest, NoneTokenNeverCancels) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    int calls = 0;
    CancellationRegistration registration = none.Register([&] { ++calls; });
    // The none token keeps no callback, so there is nothing to unregister and the result is false.
    EXPECT_FALSE(registration.Unregister());
    EXPECT_EQ(calls, 0);

    CancellationTokenSource source;
    EXPECT_TRUE(source.Token().CanBeCanceled());
    // Tokens compare by their source: two taken from the same source are equal, and neither equals
    // the none token.
    EXPECT_EQ(source.Token(), source.Token());
    EXPECT_FALSE(source.Token() == none);
}

TEST_F(CancellationTest, LinkedSourceFollowsAnyParentButNotTheOtherWay) {
    // Each round cancels a different one of the three parents first, so the link to every position
    // is exercised.
    for (int cancelled = 0; cancelled < 3; ++cancelled) {
        SCOPED_TRACE(cancelled);
        CancellationTokenSource parents[3];
        CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(
            parents[0].Token(), parents[1].Token(), parents[2].Token());
        int calls = 0;
        CancellationRegistration registration = linked.Token().Register([&] { ++calls; });
        parents[cancelled].Cancel();
        EXPECT_TRUE(linked.IsCancellationRequested());
        EXPECT_EQ(calls, 1);
        // The remaining parents are cancelled too. The linked source is already cancelled, so its
        // callback must not run a second time.
        for (int other = 0; other < 3; ++other)
            if (other != cancelled) parents[other].Cancel();
        EXPECT_EQ(calls, 1);
    }

    CancellationTokenSource parent;
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    child.Cancel();
    EXPECT_FALSE(parent.IsCancellationRequested());

    CancellationTokenSource done;
    done.Cancel();
    // `parent` is still not cancelled here, as checked above, so the cancelled state can come only
    // from `done`, the second argument.
    CancellationTokenSource late =
        CancellationTokenSource::CreateLinkedTokenSource(parent.Token(), done.Token());
    EXPECT_TRUE(late.IsCancellationRequested()) << "linked to a token that already was";
}

TEST_F(CancellationTest, DisposedLinkedSourceNoLongerFollowsItsParent) {
    CancellationTokenSource parent;
    CancellationToken childToken;
    {
        CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
        // The token outlives its source. Once the child is destroyed its link to the parent is
        // gone, so the token stays uncancelled and can still be queried.
        childToken = child.Token();
    }
    parent.Cancel();
    EXPECT_FALSE(childToken.IsCancellationRequested());

    CancellationTokenSource disposed;
    CancellationToken token = disposed.Token();
    disposed.Dispose();
    // Cancel() on a disposed source neither throws nor changes what its tokens report.
    disposed.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
}

TEST_F(CancellationTest, CancelAfterFiresInThePassOnceRealTimeHasPassed) {
    CancellationTokenSource source;
    source.CancelAfter(500ms);
    std::thread::id ranOn;
    bool inPass = false;
    CancellationRegistration registration = source.Token().Register([&] {
        ranOn = std::this_thread::get_id();
        inPass = Scheduler::Main().IsInUpdatePass();
    });
    // Real time counts even while the game is paused.
    Steps(4, 0.1, 0.0);
    // Four frames of 0.1 s make 0.4 s, short of the 500 ms deadline. The fifth reaches 0.5 s and
    // fires it, although the time scale is 0 throughout.
    EXPECT_FALSE(source.IsCancellationRequested());
    Step(0.1, 0.0);
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(inPass);
    // A negative delay is rejected with an exception rather than treated as already due.
    EXPECT_THROW(source.CancelAfter(-1ms), std::invalid_argument);
}

TEST_F(CancellationTest, CancelAfterAgainReplacesTheDeadlineAndDisposeStopsIt) {
    CancellationTokenSource source;
    source.CancelAfter(200ms);
    Step(0.1);
    source.CancelAfter(300ms);  // now due at 0.4
    // Runs the clock from 0.1 to 0.3 s, past the first deadline at 0.2 s. If the second
    // CancelAfter had not replaced it, the source would be cancelled by now.
    Steps(2, 0.1);
    EXPECT_FALSE(source.IsCancellationRequested());
    Step(0.1);
    EXPECT_TRUE(source.IsCancellationRequested());

    CancellationTokenSource disposed;
    CancellationToken token = disposed.Token();
    disposed.CancelAfter(100ms);
    // Disposing must stop the pending timer as well; the three frames below pass its 0.1 s
    // deadline without cancelling the token.
    disposed.Dispose();
    Steps(3, 0.1);
    EXPECT_FALSE(token.IsCancellationRequested());

    CancellationTokenSource dropped;
    dropped.CancelAfter(100ms);
    { CancellationTokenSource gone = std::move(dropped); }
    Steps(3, 0.1);
    // The deadline moved into `gone` and ended with it at the close of the block. The moved-from
    // source can still be queried and reports no cancellation.
    EXPECT_FALSE(dropped.IsCancellationRequested());
}
