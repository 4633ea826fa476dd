/*
 * Runs work through Tasks::RunOnWorker and awaits it from a coroutine that starts on the main
 * thread, while the test steps the frames by hand. The tests check where the awaiter resumes, how
 * a failure reaches it and what a scheduler reset does to a pending await. Promises act as gates,
 * so the work is known to be unfinished at the points where that matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

#include "Tasks/Worker.h"
#include "TasksFixture.h"

namespace TasksTest {
namespace {

class WorkerTest : public TasksFixture {
protected:
    // Steps frames until the task ends; false when it has not ended within five seconds.
    bool StepUntilDone(const Tasks::Task<void>& task, int& frames) {
        // The limit turns a task that never ends into a failed assertion instead of a hung test
        // run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            // The pause gives the worker real time to progress; without it the loop would only
            // spin through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
            ++frames;
        }
        return task.IsCompleted();
    }
};

TEST_F(WorkerTest, FramesKeepRunningWhileTheWorkRunsAndTheValueArrivesOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::promise<void> release;
    // Shared, because the lambda captures the gate by copy and a plain std::future can only be
    // moved.
    std::shared_future<void> gate = release.get_future().share();
    std::thread::id workThread;
    std::thread::id resumedOn;
    int value = 0;
    // The lambda outlives its coroutine: the frame refers to its captures.
    const auto body = [&]() -> Tasks::Task<void> {
        // Named first: a temporary task inside co_await is destroyed twice by this compiler.
        auto working = Tasks::RunOnWorker([&workThread, gate] {
            workThread = std::this_thread::get_id();
            gate.wait();
            return 42;
        });
        value = co_await std::move(working);
        resumedOn = std::this_thread::get_id();
    };
    auto awaiting = body();
    int frames = 0;
    // The gate is still closed during these five frames, so the task cannot have completed yet.
    for (; frames < 5; ++frames) Step();
    EXPECT_FALSE(awaiting.IsCompleted()) << "the main thread waited for the work";
    release.set_value();
    ASSERT_TRUE(StepUntilDone(awaiting, frames));
    awaiting.Result();
    EXPECT_EQ(value, 42);
    EXPECT_EQ(resumedOn, mainThread);
    EXPECT_NE(workThread, mainThread);
    // The counter enters StepUntilDone at 5, and the awaiter needs at least one more step to
    // resume, hence 6.
    EXPECT_GE(frames, 6);
}

TEST_F(WorkerTest, AFailureOfTheWorkIsRethrownAtTheAwaitOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::string caught;
    std::thread::id caughtOn;
    const auto body = [&]() -> Tasks::Task<void> {
        try {
            // The return type is spelled out because a body that only throws would deduce void.
            auto working = Tasks::RunOnWorker([]() -> std::string { throw std::runtime_error("no key"); });
            co_await std::move(working);
        } catch (const std::runtime_error& error) {
            caught = error.what();
            caughtOn = std::this_thread::get_id();
        }
    };
    auto awaiting = body();
    int frames = 0;
    ASSERT_TRUE(StepUntilDone(awaiting, frames));
    EXPECT_EQ(caught, "no key");
    EXPECT_EQ(caughtOn, mainThread);
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(WorkerTest, ATeardownWhileTheWorkRunsCancelsTheAwaiterAndTheLateValueIsDropped) {
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::promise<void> finished;
    std::future<void> workDone = finished.get_future();
    bool resumed = false;
    bool canceled = false;
    const auto body = [&]() -> Tasks::Task<void> {
        try {
            // A std::promise cannot be copied, so the shared_ptr is what keeps this lambda
            // copyable.
            auto working =
                Tasks::RunOnWorker([gate, done = std::make_shared<std::promise<void>>(std::move(finished))] {
                    gate.wait();
                    done->set_value();
                    return 7;
                });
            co_await std::move(working);
            resumed = true;
        } catch (const Tasks::OperationCanceledException&) {
            canceled = true;
        }
    };
    auto awaiting = body();
    Step();
    // The gate is still closed, so the reset meets a pending await; the cancellation must have
    // reached the coroutine by the time this call returns.
    Tasks::Scheduler::Main().Reset();
    EXPECT_TRUE(canceled);
    release.set_value();
    // The promise is set just before the work returns 7, so being ready does not yet mean that the
    // value was handed over.
    ASSERT_EQ(workDone.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // The value handed over after the teardown resumes nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Steps(3);
    EXPECT_FALSE(resumed);
    // The body catches the cancellation and runs to its end, so the task counts as completed.
    EXPECT_TRUE(awaiting.IsCompleted());
}

}  // namespace
}  // namespace TasksTest
