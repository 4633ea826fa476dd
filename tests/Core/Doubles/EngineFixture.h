/*
 * Gives each test a new engine runtime and log, and clears the app's static managers around it so
 * that tests in one process do not see each other's state. Derived fixtures call this SetUp before
 * their own work and this TearDown after it, because their objects need the runtime. Time moves
 * only when a test steps it through Frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Core/App.h"
#include "Core/Patterns/SingletonCrossScene.h"
#include "Engine/Application.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/Runtime.h"

namespace CoreTests {

// A running engine with a capturing log and the app's process-wide state reset before and after.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        Engine::Application::Reset();
        ResetAppState();
        runtime = std::make_unique<Engine::Runtime>();
        log = std::make_unique<Engine::CapturingLogSink>();
    }

    void TearDown() override {
        // The runtime goes first, while the log and the app's managers are still in place for
        // whatever its destruction triggers.
        runtime.reset();
        log.reset();
        ResetAppState();
        Engine::Application::Reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }

    // A new static setter on App needs a line here, or its value leaks into the next test.
    static void ResetAppState() {
        ::Core::Patterns::SingletonCrossScene<::Core::App>::ResetSharedState();
        ::Core::App::SetAppFlowFactory(nullptr);
        ::Core::App::SetManagerMakers({});
        ::Core::App::EnableCaptureExceptions();
        ::Core::App::SetAssetsManager(nullptr);
        ::Core::App::SetObjectsPool(nullptr);
        ::Core::App::SetUIManager(nullptr);
        ::Core::App::SetScreenOperations(nullptr);
        ::Core::App::SetPreviewManager(nullptr);
        ::Core::App::SetAccountManager(nullptr);
        ::Core::App::SetNetworkManager(nullptr);
        ::Core::App::SetMessageBus(nullptr);
        ::Core::App::SetSettingsManager(nullptr);
        ::Core::App::SetGraphicsManager(nullptr);
        ::Core::App::SetNotificationsController(nullptr);
    }

    // At the default step, 50 frames make one second.
    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) runtime->Step(dt);
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::CapturingLogSink> log;
};

}  // namespace CoreTests
