/*
 * Checks the queue that carries actions from any thread to the one calling Refresh. Add only
 * queues and logs; Refresh takes the actions out in order, runs them on the calling thread and
 * goes on until the queue is empty, past actions that throw. Dispose empties the queue. The tests
 * observe this through the ran list and the captured log.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Core/MainThreadActionExecutor.h"
#include "Engine/CapturingLogSink.h"

namespace CoreTests {
namespace {

using Core::MainThreadActionExecutor;

class MainThreadActionExecutorTest : public ::testing::Test {
protected:
    // Declared before the executor, so it is already capturing when the executor is built and is
    // destroyed after it.
    Engine::CapturingLogSink log;
    MainThreadActionExecutor executor;
    std::vector<std::string> ran;
};

TEST_F(MainThreadActionExecutorTest, RunsQueuedActionsInOrderAndAThrowingOneIsLoggedWithItsId) {
    executor.Add("first", [&] { ran.push_back("first"); });
    executor.Add("second", [&] { throw std::runtime_error("second broke"); });
    executor.Add("third", [&] { ran.push_back("third"); });
    EXPECT_TRUE(ran.empty());

    executor.Refresh(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(executor.PendingCount(), 0u);

    const auto info = log.Lines(Engine::LogType::Log);
    EXPECT_EQ(info,
              (std::vector<std::string>{
                  "MainThreadActionDispatcher Add first", "MainThreadActionDispatcher Add second",
                  "MainThreadActionDispatcher Add third", "MainThreadActionDispatcher Dequeue first",
                  "MainThreadActionDispatcher Dequeue second", "MainThreadActionDispatcher Dequeue third"}));
    const auto errors = log.Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the very start, so the text after the line break is
    // left open.
    EXPECT_EQ(errors[0].rfind("MainThreadActionDispatcher execute second catch exception second broke\n", 0),
              0u)
        << errors[0];
}

TEST_F(MainThreadActionExecutorTest, ActionsQueuedWhileRefreshRunsRunInTheSameRefresh) {
    executor.Add("outer", [&] {
        ran.push_back("outer");
        executor.Add("nested", [&] { ran.push_back("nested"); });
        std::thread other([&] { executor.Add("from thread", [&] { ran.push_back("from thread"); }); });
        // The join inside the running action needs Add to return on the other thread meanwhile. If
        // Refresh held the queue's lock while running an action, this would never finish.
        other.join();
    });
    executor.Refresh(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "nested", "from thread"}));
}

TEST_F(MainThreadActionExecutorTest, ActionsFromManyThreadsAllRunOnTheMainThread) {
    constexpr int threads = 4;
    constexpr int perThread = 250;
    std::atomic<int> runs{0};
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> offMain{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < perThread; ++i) {
                executor.Add("work", [&] {
                    if (std::this_thread::get_id() != mainThread) offMain = true;
                    ++runs;
                });
            }
        });
    }
    // All 4 * 250 = 1000 actions are queued before the single Refresh, so the count is exact.
    for (auto& worker : workers) worker.join();
    executor.Refresh(0);
    EXPECT_EQ(runs.load(), threads * perThread);
    EXPECT_FALSE(offMain.load());
}

TEST_F(MainThreadActionExecutorTest, DisposeDiscardsQueuedActionsWithoutRunningThem) {
    executor.Add("a", [&] { ran.push_back("a"); });
    executor.Add("b", [&] { ran.push_back("b"); });
    executor.Dispose();
    // Refresh must still be callable after Dispose, and finds nothing to run.
    executor.Refresh(0);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(executor.PendingCount(), 0u);
}

}  // namespace
}  // namespace CoreTests
