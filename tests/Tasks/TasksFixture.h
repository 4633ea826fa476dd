#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tasks/Scheduler.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace TasksTest {

// Tasks that end after a number of frames, with a value or a failure.
inline Tasks::Task<int> ValueAfterFrames(int value, int frames) {
    for (int i = 0; i < frames; ++i) co_await Tasks::NextFrame();
    co_return value;
}

inline Tasks::Task<int> FailAfterFrames(std::string message, int frames) {
    for (int i = 0; i < frames; ++i) co_await Tasks::NextFrame();
    throw std::runtime_error(message);
}

// Drives the main scheduler by hand and captures unobserved failures.
class TasksFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Tasks::Scheduler::Main().Reset();
        Tasks::SetUnobservedExceptionHandler(
            [this](std::exception_ptr error) { unobserved.push_back(error); });
    }

    void TearDown() override {
        Tasks::Scheduler::Main().Reset();
        Tasks::SetUnobservedExceptionHandler({});
    }

    // Advances to `seconds` of unscaled time in one frame; timeScale 0 leaves game time standing.
    void StepTo(double seconds, double timeScale = 1.0) { Step(seconds - times.unscaledTime, timeScale); }

    // One frame of `dt` seconds at the given time scale (real and unscaled time advance by dt).
    void Step(double dt = 0.1, double timeScale = 1.0) {
        times.time += dt * timeScale;
        times.unscaledTime += dt;
        times.realtime += dt;
        ++times.frameCount;
        Tasks::Scheduler::Main().RunUpdatePass(times);
    }

    void Steps(int count, double dt = 0.1, double timeScale = 1.0) {
        for (int i = 0; i < count; ++i) Step(dt, timeScale);
    }

    std::vector<std::string> UnobservedMessages() const {
        std::vector<std::string> messages;
        for (const std::exception_ptr& error : unobserved) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                messages.emplace_back(e.what());
            } catch (...) {
                messages.emplace_back("?");
            }
        }
        return messages;
    }

    Tasks::FrameTimes times;
    std::vector<std::exception_ptr> unobserved;
};

}  // namespace TasksTest
