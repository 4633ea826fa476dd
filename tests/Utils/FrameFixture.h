#pragma once

#include <exception>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Tasks/Scheduler.h"
#include "Tasks/Task.h"

namespace UtilsTest {

// Drives the task scheduler frame by frame and keeps the failures of tasks nobody awaited.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Tasks::Scheduler::Main().Reset();
        Tasks::SetUnobservedExceptionHandler([this](std::exception_ptr error) { unobserved.push_back(error); });
    }

    void TearDown() override
    {
        Tasks::Scheduler::Main().Reset();
        Tasks::SetUnobservedExceptionHandler({});
    }

    // Advances to `seconds` of game time; timeScale 0 leaves game time standing.
    void StepTo(double seconds, double timeScale = 1.0)
    {
        const double dt = seconds - times.unscaledTime;
        times.time += dt * timeScale;
        times.unscaledTime += dt;
        times.realtime += dt;
        ++times.frameCount;
        Tasks::Scheduler::Main().RunUpdatePass(times);
    }

    void Step(double dt, double timeScale = 1.0) { StepTo(times.unscaledTime + dt, timeScale); }

    std::vector<std::string> UnobservedMessages() const
    {
        std::vector<std::string> messages;
        for (const auto& error : unobserved) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                messages.emplace_back(e.what());
            }
        }
        return messages;
    }

    Tasks::FrameTimes times;
    std::vector<std::exception_ptr> unobserved;
};

} // namespace UtilsTest
