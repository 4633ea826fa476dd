/*
 * Checks the static Clock in its two states, running with the system clock and frozen at a set
 * time, and how advancing affects UTC, local and monotonic time in each. The clock is shared by
 * the whole process, so the fixture puts it back on the system clock after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Engine/Clock.h"

namespace {

using namespace std::chrono_literals;
using Engine::Clock;

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystemClock(); }
};

TEST_F(ClockTest, FollowsTheSystemClockByDefault) {
    const auto before = std::chrono::system_clock::now();
    const auto now = Clock::UtcNow();
    EXPECT_FALSE(Clock::IsFrozen());
    EXPECT_LE(before - 1s, now);
    EXPECT_LE(now, std::chrono::system_clock::now() + 1s);
    const auto m1 = Clock::MonotonicNow();
    std::this_thread::sleep_for(2ms);
    // Real time has to pass for the monotonic clock too, at least as much as was slept.
    EXPECT_GE(Clock::MonotonicNow() - m1, 2ms);
}

TEST_F(ClockTest, SetFreezesAndAdvanceMovesAllThreeClocks) {
    const auto start = std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + 12h;
    Clock::SetUtcOffset(3h);
    Clock::SetUtcNow(start);
    const auto monotonic = Clock::MonotonicNow();
    // A real pause that a frozen clock must not notice, hence the exact comparisons below.
    std::this_thread::sleep_for(2ms);
    EXPECT_EQ(Clock::UtcNow(), start);
    EXPECT_EQ(Clock::MonotonicNow(), monotonic);
    const auto local = Clock::LocalNow();
    EXPECT_EQ(local.utcOffset, 3h);
    EXPECT_EQ(local.time, start + 3h);

    Clock::AdvanceBy(90min);
    EXPECT_EQ(Clock::UtcNow(), start + 90min);
    EXPECT_EQ(Clock::LocalNow().time, start + 90min + 3h);
    EXPECT_EQ(Clock::MonotonicNow(), monotonic + 90min);
}

TEST_F(ClockTest, AdvancingTheRunningClockShiftsItAndMonotonicNeverGoesBack) {
    const auto before = Clock::UtcNow();
    Clock::AdvanceBy(24h);
    EXPECT_FALSE(Clock::IsFrozen());
    // A running clock goes on after the shift, so the difference is at least 24 hours and not
    // exactly that.
    EXPECT_GE(Clock::UtcNow() - before, 24h);

    Clock::SetUtcNow(before);
    Clock::AdvanceBy(10h);
    const auto frozenMonotonic = Clock::MonotonicNow();
    Clock::AdvanceBy(-5h);  // wall time may go back, steady time not
    EXPECT_EQ(Clock::MonotonicNow(), frozenMonotonic);
    EXPECT_EQ(Clock::UtcNow(), before + 5h);

    Clock::UseSystemClock();
    EXPECT_GE(Clock::MonotonicNow(), frozenMonotonic);
    // Going back to the system clock drops both the set time and the 24 hour shift.
    EXPECT_LT(Clock::UtcNow() - std::chrono::system_clock::now(), 1s);
}

}  // namespace
