/*
 * Checks the engine's static time values by stepping a runtime with chosen frame lengths. A step
 * takes an unscaled delta, which the current time scale turns into the scaled delta and the growth
 * of game time. Delay tasks are resumed by the same steps, so the kind of time they wait on
 * decides when they finish.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "Engine/Clock.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace {

using Engine::Time;
using namespace std::chrono_literals;

class TimeTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
};

TEST_F(TimeTest, ScaledTimeFollowsTheScaleAndUnscaledTimeDoesNot) {
    struct Case {
        float dt;
        float scale;
        float delta;
        double gameTime;
        double unscaledTime;
    };
    const Case frames[] = {
        {0.1f, 1.0f, 0.1f, 0.1, 0.1},
        {0.2f, 0.5f, 0.1f, 0.2, 0.3},
        {0.3f, 0.0f, 0.0f, 0.2, 0.6},
        {0.1f, 2.0f, 0.2f, 0.4, 0.7},
    };
    std::int64_t frame = 0;
    for (const Case& tc : frames) {
        // The scale has to be set before the step that uses it. Second row: 0.2 s at scale 0.5
        // gives a delta of 0.1, so game time goes from 0.1 to 0.2 while unscaled time reaches 0.3.
        Time::SetTimeScale(tc.scale);
        runtime.Step(tc.dt);
        ++frame;
        SCOPED_TRACE(frame);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), tc.delta);
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), tc.dt);
        EXPECT_NEAR(Time::GameTime(), tc.gameTime, 1e-6);
        EXPECT_NEAR(Time::UnscaledTime(), tc.unscaledTime, 1e-6);
        EXPECT_EQ(Time::FrameCount(), frame);
    }
}

TEST_F(TimeTest, ScaleZeroHoldsGameTimeWaitsButNotUnscaledOnes) {
    Time::SetTimeScale(0);
    Tasks::Task<> scaled = []() -> Tasks::Task<> { co_await Tasks::Delay(500ms); }();
    Tasks::Task<> unscaled = []() -> Tasks::Task<> {
        co_await Tasks::Delay(500ms, Tasks::DelayType::UnscaledDeltaTime);
    }();
    // Three steps make 0.9 s of unscaled time, past the 500 ms wait, but no game time at scale 0.
    for (int i = 0; i < 3; ++i) runtime.Step(0.3f);
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_EQ(Time::GameTime(), 0.0);

    Time::SetTimeScale(1);
    for (int i = 0; i < 2; ++i) runtime.Step(0.3f);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TimeTest, SmoothDeltaTimeStartsAtTheFirstDeltaAndMovesPartWayTowardsNewOnes) {
    runtime.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.1f);
    runtime.Step(0.6f);
    EXPECT_GT(Time::SmoothDeltaTime(), 0.1f);
    EXPECT_LT(Time::SmoothDeltaTime(), 0.6f);
}

TEST_F(TimeTest, BadScalesAreRefused) {
    EXPECT_THROW(Time::SetTimeScale(-1), std::invalid_argument);
    // NaN fails every ordered comparison, so a check for negative values alone would let it
    // through.
    EXPECT_THROW(Time::SetTimeScale(std::nanf("")), std::invalid_argument);
    EXPECT_THROW(Time::SetTimeScale(INFINITY), std::invalid_argument);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST(TimeRealtimeTest, RealtimeFollowsTheMonotonicClockAndDrivesRealtimeWaits) {
    // Puts the clock under manual control before the runtime starts, so real time moves by
    // AdvanceBy and not by the step lengths: 1 s is short of the 1500 ms wait, 2 s is past it.
    Engine::Clock::SetUtcNow(std::chrono::system_clock::now());
    {
        Engine::Runtime runtime;
        EXPECT_EQ(Time::RealtimeSinceStartup(), 0.0);
        runtime.Step(0.01f);
        Tasks::Task<> wait = []() -> Tasks::Task<> {
            co_await Tasks::Delay(1500ms, Tasks::DelayType::Realtime);
        }();
        Engine::Clock::AdvanceBy(1s);
        runtime.Step(0.01f);
        EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0, 1e-9);
        EXPECT_FALSE(wait.IsCompleted());
        Engine::Clock::AdvanceBy(1s);
        runtime.Step(0.01f);
        EXPECT_TRUE(wait.IsCompleted());
    }
    // The clock is static and outlives the runtime, so later tests need it handed back.
    Engine::Clock::UseSystemClock();
}

TEST(TimeResetTest, EachRuntimeStartsFromZero) {
    {
        Engine::Runtime runtime;
        Time::SetTimeScale(3);
        runtime.Step(0.5f);
    }
    Engine::Runtime runtime;
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::GameTime(), 0.0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
