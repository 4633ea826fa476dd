#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "Tasks/Cancellation.h"
#include "Utils/TimerTool.h"

using namespace std::chrono_literals;
using Utils::TimerTool;
using Utils::TimeSpan;

namespace {

// What a run reported, with the game time at which it reported it.
struct Journal {
    std::vector<std::pair<double, TimeSpan>> ticks;
    std::vector<double> elapsed;
};

class TimerToolTest : public UtilsTest::FrameFixture {
protected:
    std::function<void()> OnElapsed() {
        return [this] { journal.elapsed.push_back(times.time); };
    }
    std::function<void(TimeSpan)> OnTick() {
        return [this](TimeSpan left) { journal.ticks.emplace_back(times.time, left); };
    }
    // Frames of 0.25 s up to `seconds`.
    void RunTo(double seconds, double timeScale = 1.0) {
        while (times.unscaledTime + 1e-9 < seconds) Step(0.25, timeScale);
    }

    Journal journal;
};

std::vector<TimeSpan> Lefts(const Journal& journal) {
    std::vector<TimeSpan> lefts;
    for (const auto& [at, left] : journal.ticks) lefts.push_back(left);
    return lefts;
}

}  // namespace

TEST_F(TimerToolTest, TicksWithTheTimeLeftThenElapses) {
    struct Case {
        TimeSpan time;
        std::vector<TimeSpan> lefts;
        std::vector<double> tickTimes;
        double elapsedAt;
    };
    const Case cases[] = {
        {3s, {3s, 2s, 1s}, {1.0, 2.0, 3.0}, 3.0},
        {2500ms, {2500ms, 1500ms, 500ms}, {1.0, 2.0, 3.0}, 3.0},
        {1ms, {1ms}, {1.0}, 1.0},
    };
    for (const auto& c : cases) {
        journal = {};
        TimerTool timer;
        timer.Start(c.time, OnElapsed(), OnTick(), Tasks::CancellationToken::None());
        RunTo(times.unscaledTime + 5.0);
        const double start = times.time - 5.0;
        EXPECT_EQ(Lefts(journal), c.lefts);
        ASSERT_EQ(journal.ticks.size(), c.tickTimes.size());
        for (std::size_t i = 0; i < c.tickTimes.size(); ++i) {
            EXPECT_NEAR(journal.ticks[i].first - start, c.tickTimes[i], 1e-9) << i;
        }
        ASSERT_EQ(journal.elapsed.size(), 1u);
        EXPECT_NEAR(journal.elapsed[0] - start, c.elapsedAt, 1e-9);
    }
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(TimerToolTest, ZeroOrNegativeTimeElapsesInsideStart) {
    for (const TimeSpan time : {TimeSpan::zero(), TimeSpan(-5s)}) {
        journal = {};
        TimerTool timer;
        timer.Start(time, OnElapsed(), OnTick(), Tasks::CancellationToken::None());
        EXPECT_EQ(journal.elapsed.size(), 1u);
        RunTo(times.unscaledTime + 2.0);
        EXPECT_TRUE(journal.ticks.empty());
        EXPECT_EQ(journal.elapsed.size(), 1u);
    }
}

TEST_F(TimerToolTest, StopLetsTheStartedTickRunOut) {
    for (const bool invokeOnCancellation : {false, true}) {
        journal = {};
        TimerTool timer;
        timer.Start(5s, OnElapsed(), OnTick(), Tasks::CancellationToken::None(), 1s, invokeOnCancellation);
        RunTo(times.unscaledTime + 1.5);
        EXPECT_EQ(Lefts(journal), (std::vector<TimeSpan>{5s}));
        timer.Stop();
        timer.Stop();
        RunTo(times.unscaledTime + 0.5);
        EXPECT_EQ(Lefts(journal), (std::vector<TimeSpan>{5s, 4s})) << "the tick under way is still reported";
        RunTo(times.unscaledTime + 5.0);
        EXPECT_EQ(journal.ticks.size(), 2u);
        EXPECT_EQ(journal.elapsed.size(), invokeOnCancellation ? 1u : 0u);
    }
}

TEST_F(TimerToolTest, CancellingTheCallersTokenActsLikeStop) {
    Tasks::CancellationTokenSource source;
    TimerTool timer;
    timer.Start(3s, OnElapsed(), OnTick(), source.Token(), 1s, true);
    RunTo(times.unscaledTime + 0.5);
    source.Cancel();
    RunTo(times.unscaledTime + 4.0);
    EXPECT_EQ(Lefts(journal), (std::vector<TimeSpan>{3s}));
    EXPECT_EQ(journal.elapsed.size(), 1u);
}

TEST_F(TimerToolTest, NoTickCompletesWhileGameTimeIsPaused) {
    TimerTool timer;
    timer.Start(2s, OnElapsed(), OnTick(), Tasks::CancellationToken::None());
    RunTo(times.unscaledTime + 10.0, 0.0);
    EXPECT_TRUE(journal.ticks.empty());
    RunTo(times.unscaledTime + 2.0);
    EXPECT_EQ(Lefts(journal), (std::vector<TimeSpan>{2s, 1s}));
    EXPECT_EQ(journal.elapsed.size(), 1u);
}

TEST_F(TimerToolTest, RestartReplacesTheRunAndTheOldRunReportsTheNewRemainingTimeOnce) {
    TimerTool timer;
    Journal old;
    timer.Start(
        10s, [&] { old.elapsed.push_back(times.time); },
        [&](TimeSpan left) { old.ticks.emplace_back(times.time, left); }, Tasks::CancellationToken::None());
    RunTo(times.unscaledTime + 1.5);
    EXPECT_EQ(Lefts(old), (std::vector<TimeSpan>{10s}));
    timer.Start(3s, OnElapsed(), OnTick(), Tasks::CancellationToken::None());
    RunTo(times.unscaledTime + 0.5);
    // The old run's tick ran out first and read the tool's remaining time, now the new run's.
    EXPECT_EQ(Lefts(old), (std::vector<TimeSpan>{10s, 3s}));
    RunTo(times.unscaledTime + 5.0);
    EXPECT_EQ(old.ticks.size(), 2u);
    EXPECT_TRUE(old.elapsed.empty());
    EXPECT_EQ(Lefts(journal), (std::vector<TimeSpan>{3s, 2s, 1s}));
    EXPECT_EQ(journal.elapsed.size(), 1u);
}

TEST_F(TimerToolTest, AFailingCallbackEndsOnlyThatRun) {
    TimerTool timer;
    timer.Start(
        3s, OnElapsed(), [](TimeSpan) { throw std::runtime_error("tick failed"); },
        Tasks::CancellationToken::None());
    EXPECT_NO_THROW(RunTo(times.unscaledTime + 5.0));
    EXPECT_EQ(UnobservedMessages(), (std::vector<std::string>{"tick failed"}));
    EXPECT_TRUE(journal.elapsed.empty());

    timer.Start(1s, OnElapsed(), OnTick(), Tasks::CancellationToken::None());
    RunTo(times.unscaledTime + 2.0);
    EXPECT_EQ(journal.elapsed.size(), 1u);
}

TEST_F(TimerToolTest, DestroyedToolCallsNothingMore) {
    auto timer = std::make_unique<TimerTool>();
    timer->Start(3s, OnElapsed(), OnTick(), Tasks::CancellationToken::None(), 1s, true);
    RunTo(times.unscaledTime + 0.5);
    timer.reset();
    RunTo(times.unscaledTime + 5.0);
    EXPECT_TRUE(journal.ticks.empty());
    EXPECT_TRUE(journal.elapsed.empty());
    EXPECT_EQ(Tasks::Scheduler::Main().PendingCount(), 0u);
}
