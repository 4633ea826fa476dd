#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Meta/NetworkManager/Doubles/FakeRpcCalls.h"
#include "Tasks/Scheduler.h"

namespace NetworkTests {

// The main scheduler driven by hand in frames of 10 ms, with a capturing log.
class CallPathFixture : public ::testing::Test {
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
    void Step(double dt = 0.01, double timeScale = 1.0) {
        times.time += dt * timeScale;
        times.unscaledTime += dt;
        times.realtime += dt;
        ++times.frameCount;
        Tasks::Scheduler::Main().RunUpdatePass(times);
    }
    template <class TTask>
    void RunUntilDone(TTask& task, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Step();
    }

    FakeRpcCalls calls;
    Tasks::FrameTimes times;
    std::unique_ptr<Engine::CapturingLogSink> log;
};

}  // namespace NetworkTests
