/*
 * These tests run counting jobs through LoadWorkers by its three routes: RunAll for a ready batch,
 * a Stream for jobs added while others already run, and Post with WaitIdle for loose work. Each
 * route is checked for running its work the expected number of times and for waiting until that
 * work has ended. Some tests repeat with zero threads, where the calling thread has to do the
 * work. Jobs write through references to locals, so those locals must outlive the workers or the
 * wait.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "Network/GameShared/Static/LoadWorkers.h"

namespace {

using GameShared::Static::Detail::LoadWorkers;

TEST(LoadWorkersTest, RunAllRunsEveryJobOnceAndTheCallersWorkOnItsThread) {
    for (const std::size_t threads : {0u, 1u, 3u}) {
        LoadWorkers workers(threads);
        std::vector<std::atomic<int>> runs(200);
        std::vector<std::function<void()>> jobs;
        // Each job holds a reference to its own counter, so the vector must not be resized after
        // this loop.
        for (auto& count : runs) jobs.emplace_back([&count] { ++count; });
        std::thread::id hereThread;
        int hereRuns = 0;
        // The second argument runs on the calling thread, which is why hereThread and hereRuns
        // need no atomics.
        workers.RunAll(jobs, [&] {
            hereThread = std::this_thread::get_id();
            ++hereRuns;
        });
        // Everything has ended when RunAll returns: no count may still move.
        for (std::size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i].load(), 1) << threads << " threads, job " << i;
        EXPECT_EQ(hereRuns, 1);
        EXPECT_EQ(hereThread, std::this_thread::get_id());
    }
}

// The sleep makes the first job outlast the empty second one, so a RunAll that returned once every
// job had been handed out would leave slowEnded false. The null second argument means the caller
// has no work of its own.
TEST(LoadWorkersTest, RunAllWaitsForAJobAWorkerIsStillRunning) {
    LoadWorkers workers(1);
    std::atomic<bool> slowEnded{false};
    std::vector<std::function<void()>> jobs{[&] {
                                                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                                slowEnded = true;
                                            },
                                            [] {}};
    workers.RunAll(jobs, nullptr);
    EXPECT_TRUE(slowEnded.load());
}

TEST(LoadWorkersTest, StreamRunsEveryJobAddedOnceAndFinishWaitsForThem) {
    for (const std::size_t threads : {0u, 1u, 3u}) {
        LoadWorkers workers(threads);
        std::vector<std::atomic<int>> runs(300);
        {
            LoadWorkers::Stream stream(workers);
            // Added while the workers already run the first ones; some take long enough to be
            // still running when Finish is called.
            for (std::size_t i = 0; i < runs.size(); ++i) {
                // The capture binds to the counter, not to the loop variable. Jobs 49, 99 and so
                // on up to 299 are slow, so the very last job added is one of them.
                stream.Add([&count = runs[i], slow = i % 50 == 49] {
                    if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    ++count;
                });
                if (i % 100 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            stream.Finish();
            for (std::size_t i = 0; i < runs.size(); ++i)
                EXPECT_EQ(runs[i].load(), 1) << threads << " threads, job " << i;
            // A second stream on the same workers, dropped without Finish: its destructor waits.
            LoadWorkers::Stream second(workers);
            second.Add([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++runs[0];
            });
        }
        // The first stream brought this counter to 1 and the dropped one adds the second run, so 2
        // shows that the destructor waited for its job.
        EXPECT_EQ(runs[0].load(), 2) << threads << " threads";
        // The streams' helpers have left: posted work still runs.
        std::atomic<bool> ran{false};
        workers.Post([&] { ran = true; });
        workers.WaitIdle();
        EXPECT_TRUE(ran.load()) << threads << " threads";
    }
}

// Finish calls its function repeatedly on the waiting thread: true means a piece of work was done,
// false that there was none just now.
TEST(LoadWorkersTest, FinishDoesTheWorkThatJobsLeaveForTheCallingThreadWhileItWaits) {
    LoadWorkers workers(2);
    const auto caller = std::this_thread::get_id();
    std::atomic<int> left{0};
    std::atomic<int> done{0};
    std::atomic<bool> offCaller{false};
    std::atomic<bool> slowOnCaller{false};
    {
        LoadWorkers::Stream stream(workers);
        // The first job runs until the caller has done what the others leave it, so Finish must do that
        // work while a job is still running, not once all have ended.
        stream.Add([&] {
            if (std::this_thread::get_id() == caller) {
                slowOnCaller = true;  // it would wait for itself
                return;
            }
            // The deadline turns a Finish that helps too late into a failed check instead of a
            // test that hangs.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (done.load() < 20 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // a worker takes it
        for (int i = 0; i < 20; ++i) stream.Add([&] { ++left; });
        stream.Finish([&] {
            if (std::this_thread::get_id() != caller) offCaller = true;
            // Testing and then decrementing is no race, since only the calling thread ever lowers
            // this count.
            if (left.load() == 0) return false;
            --left;
            ++done;
            return true;
        });
    }
    EXPECT_FALSE(offCaller.load());
    // If the caller picked up the first job itself, nothing held Finish open, so some work may
    // remain; only the sum of done and left is then certain.
    if (!slowOnCaller.load()) {
        EXPECT_EQ(done.load(), 20);
    }
    EXPECT_EQ(done.load() + left.load(), 20);
}

// Unlike the batch and stream routes, posted work must stay off the calling thread, even while
// that thread sits in WaitIdle.
TEST(LoadWorkersTest, PostedWorkRunsOnAWorkerAndWaitIdleWaitsForIt) {
    LoadWorkers workers(2);
    std::atomic<int> ran{0};
    std::atomic<bool> onCaller{false};
    const auto caller = std::this_thread::get_id();
    for (int i = 0; i < 20; ++i)
        workers.Post([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (std::this_thread::get_id() == caller) onCaller = true;
            ++ran;
        });
    workers.WaitIdle();
    EXPECT_EQ(ran.load(), 20);
    EXPECT_FALSE(onCaller.load());
}

// A plain bool is enough because the work runs inside Post, on the calling thread.
TEST(LoadWorkersTest, WithoutWorkersPostedWorkRunsAtOnce) {
    LoadWorkers workers(0);
    bool ran = false;
    workers.Post([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(LoadWorkersTest, WhatIsPostedRunsBeforeTheWorkersStopAndWhatItHeldIsFreed) {
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    std::atomic<int> ran{0};
    {
        LoadWorkers workers(1);
        // This sleep keeps the single worker busy, so the five jobs posted next are still queued
        // when the destructor starts.
        workers.Post([&] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
        for (int i = 0; i < 5; ++i) workers.Post([&ran, held] { ++ran; });
        // From here only the queued jobs own the integer, so the weak pointer expires only once
        // every one of them has been destroyed as well as run.
        held.reset();
    }
    EXPECT_EQ(ran.load(), 5);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
