/*
 * Drives progression tests without real time: each test starts and ends with an emptied main
 * scheduler, and time moves only when a test steps it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Gameplay/Progression/ProgressionDoubles.h"
#include "Tasks/Scheduler.h"

namespace ProgressionTests {

// The main scheduler stepped by hand in frames of 10 ms, a capturing log and the doubles.
class ProgressionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        Tasks::Scheduler::Main().Reset();
        log = std::make_unique<Engine::CapturingLogSink>();
    }
    void TearDown() override {
        Tasks::Scheduler::Main().Reset();
        log.reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }
    // The clocks move before the pass runs, so tasks resumed in it see the new time.
    void Step(double dt = 0.01) {
        times.time += dt;
        times.unscaledTime += dt;
        times.realtime += dt;
        ++times.frameCount;
        Tasks::Scheduler::Main().RunUpdatePass(times);
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // The cap, about 5 s of stepped time by default, makes a stuck task fail instead of hang.
    // ASSERT_TRUE leaves only this helper, so the calling test goes on.
    template <class TTask>
    void RunUntilDone(TTask& task, int maxFrames = 500) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Step();
        ASSERT_TRUE(task.IsCompleted());
    }

    Tasks::FrameTimes times;
    std::unique_ptr<Engine::CapturingLogSink> log;
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    // Must stay below player, which it takes while members are initialised in declaration order.
    std::shared_ptr<FakeLocationManager> locations = std::make_shared<FakeLocationManager>(player);
};

}  // namespace ProgressionTests
