/*
 * Checks the Task type itself: eager start, results, failures, cancellation, move-only values and
 * the lifetime of frames. Small coroutines above the tests end after a chosen number of frames,
 * and 0 frames means that they finish inside the call that starts them. Many checks therefore
 * cover both a task that is already complete and one that completes in a later pass. Failures that
 * nobody observes reach the fixture's `unobserved` list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Tasks/TasksFixture.h"
#include "Tasks/Waits.h"

using namespace Tasks;
using TasksTest::FailAfterFrames;
using TasksTest::ValueAfterFrames;

namespace {

class TaskTest : public TasksTest::TasksFixture {};

Task<void> AppendAroundNextFrame(std::string* log) {
    *log += "a";
    co_await NextFrame();
    *log += "b";
}

// Turns FailAfterFrames, which is a Task<int>, into a Task<void> that fails with the same
// exception, passed on through the await.
Task<void> FailVoidAfterFrames(std::string message, int frames) {
    co_await FailAfterFrames(std::move(message), frames);
}

// With 0 frames it throws before any wait, so the returned task is already cancelled.
Task<void> CancelAfterFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    throw OperationCanceledException();
}

// Takes the inner task by value so that the frame owns it until it has been awaited. Turns either
// outcome into text: 7 gives "value 7", a runtime_error "boom" gives "caught boom".
Task<std::string> CatchFrom(Task<int> inner) {
    try {
        int value = co_await std::move(inner);
        co_return "value " + std::to_string(value);
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
}

Task<std::unique_ptr<int>> MakeBoxAfterFrame(int value) {
    co_await NextFrame();
    auto box = std::make_unique<int>(value);
    // unique_ptr cannot be copied, so the value has to be moved into the task's result.
    co_return std::move(box);
}

Task<int> UnboxAwaited(Task<std::unique_ptr<int>> boxTask) {
    std::unique_ptr<int> box = co_await std::move(boxTask);
    co_return *box + 1;
}

// The parameter lives in the frame until the frame is freed.
Task<void> HoldUntilNextFrame(std::shared_ptr<int> frameLife, bool* resumed) {
    co_await NextFrame();
    *resumed = true;
}

}  // namespace

TEST_F(TaskTest, StartsEagerlyAndRunsToFirstWait) {
    std::string log;
    Task<void> task = AppendAroundNextFrame(&log);
    EXPECT_EQ(log, "a");
    EXPECT_FALSE(task.IsCompleted());
    // The one pending entry is the NextFrame wait; the task itself is not counted.
    EXPECT_EQ(Scheduler::Main().PendingCount(), 1u);

    Step();
    EXPECT_EQ(log, "ab");
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
}

TEST_F(TaskTest, AwaiterGetsValueOrExceptionWhetherItEndsAtOnceOrLater) {
    struct Case {
        int frames;
        bool fails;
        const char* expected;
    };
    const Case cases[] = {
        {0, false, "value 7"},
        {2, false, "value 7"},
        {0, true, "caught boom"},
        {2, true, "caught boom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frames " << c.frames << " fails " << c.fails);
        Task<std::string> outer =
            CatchFrom(c.fails ? FailAfterFrames("boom", c.frames) : ValueAfterFrames(7, c.frames));
        // With 0 frames this runs no pass, so the outer task must have completed within the call
        // above.
        Steps(c.frames);
        ASSERT_TRUE(outer.IsCompleted());
        EXPECT_EQ(outer.Result(), c.expected);
    }
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(TaskTest, ResultRethrowsAndThrowsLogicErrorWhileRunning) {
    Task<int> failing = FailAfterFrames("bad", 1);
    // A running task has no result yet and throws logic_error. The stored failure is a
    // runtime_error, an unrelated type, so the two checks cannot be confused.
    EXPECT_THROW(failing.Result(), std::logic_error);
    Step();
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_FALSE(failing.IsCanceled());
    EXPECT_THROW(failing.Result(), std::runtime_error);

    Task<void> canceled = CancelAfterFrames(0);
    EXPECT_TRUE(canceled.IsCanceled());
    // Cancelled and faulted exclude each other, although Result() throws in both states.
    EXPECT_FALSE(canceled.IsFaulted());
    EXPECT_THROW(canceled.Result(), OperationCanceledException);
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(TaskTest, MoveOnlyValuesPassThroughAwaitAndResult) {
    Task<int> unboxed = UnboxAwaited(MakeBoxAfterFrame(41));
    EXPECT_FALSE(unboxed.IsCompleted());
    // One pass is enough for both coroutines: the box is completed and its awaiter continues in
    // the same pass, giving 41 + 1 = 42.
    Step();
    EXPECT_EQ(unboxed.Result(), 42);

    Task<std::unique_ptr<int>> box = MakeBoxAfterFrame(5);
    Step();
    // Result() on an lvalue leaves the pointer in the task, so it can be read here and still be
    // taken below. On an rvalue it moves the pointer out to the caller.
    EXPECT_EQ(*box.Result(), 5);
    std::unique_ptr<int> taken = std::move(box).Result();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 5);
}

TEST_F(TaskTest, ReadyMadeTasks) {
    Task<void> done = CompletedTask();
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_NO_THROW(done.Result());

    Task<int> value = FromResult(3);
    EXPECT_EQ(value.Result(), 3);

    Task<int> failed = FromException<int>(std::make_exception_ptr(std::out_of_range("gone")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::out_of_range);

    // A ready-made failure needs no pass: the await throws immediately and the outer task is
    // complete on return.
    Task<std::string> caught =
        CatchFrom(FromException<int>(std::make_exception_ptr(std::runtime_error("x"))));
    EXPECT_EQ(caught.Result(), "caught x");
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(TaskTest, UnawaitedFailureIsReportedExactlyOnce) {
    // Forgotten or simply dropped, failing before or after the first wait.
    struct Case {
        int frames;
        bool forget;
    };
    const Case cases[] = {{0, true}, {2, true}, {0, false}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frames " << c.frames << " forget " << c.forget);
        unobserved.clear();
        {
            Task<void> task = FailVoidAfterFrames("lost", c.frames);
            // Without Forget() the task is just destroyed at the end of the block. With 0 frames
            // it has failed by then; with 2 it is still running and fails after its Task is gone.
            if (c.forget) task.Forget();
        }
        // Three passes more than the failure needs, so that a second report would show up in the
        // list.
        Steps(c.frames + 3);
        EXPECT_EQ(UnobservedMessages(), std::vector<std::string>{"lost"});
    }
}

TEST_F(TaskTest, ObservedFailuresAndCancellationAreNotReported) {
    CancelAfterFrames(0).Forget();
    CancelAfterFrames(1).Forget();
    {
        Task<int> failed = FailAfterFrames("seen", 0);
        // Reading the result counts as observing the failure, so destroying the task afterwards
        // reports nothing.
        EXPECT_THROW(failed.Result(), std::runtime_error);
    }
    // The inner failure is observed by the await in CatchFrom, and the forgotten outer task
    // completes normally.
    CatchFrom(FailAfterFrames("awaited", 1)).Forget();
    Steps(3);
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(TaskTest, DefaultHandlerPrintsToStderr) {
    // An empty function brings back the default handler in place of the one the fixture installed.
    SetUnobservedExceptionHandler({});
    testing::internal::CaptureStderr();
    // Fails before its first wait and is then forgotten, so the message is printed without a pass,
    // while stderr is captured.
    FailVoidAfterFrames("printed failure", 0).Forget();
    std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(output.find("printed failure"), std::string::npos) << output;
}

TEST_F(TaskTest, DroppedRunningTaskDetachesAndFreesItsFrameWhenDone) {
    bool resumed = false;
    auto life = std::make_shared<int>(0);
    std::weak_ptr<int> frame = life;
    { Task<void> task = HoldUntilNextFrame(std::move(life), &resumed); }
    // The Task is gone but the suspended frame still holds its parameter. It must live on, because
    // the scheduler will resume it.
    EXPECT_FALSE(frame.expired());
    Step();
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(frame.expired());

    resumed = false;
    // `life` was moved from, so a new object is needed to track the second frame.
    life = std::make_shared<int>(0);
    frame = life;
    Task<void> kept = HoldUntilNextFrame(std::move(life), &resumed);
    Step();
    // An owned, finished frame lives until its Task goes.
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(frame.expired());
    // Assigning another task releases the finished frame held by `kept`, and with it the
    // parameter.
    kept = CompletedTask();
    EXPECT_TRUE(frame.expired());
}
