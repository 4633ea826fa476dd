/*
 * Gives each test its own engine and log, then puts the process-wide log and application state
 * back. Tests build objects with Make and advance time with Frames, both of which need SetUp to
 * have run.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Engine/Application.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"

namespace UtilsTest {

// A running engine with a capturing log; the stderr sink is quiet meanwhile.
class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        Engine::Application::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        log = std::make_unique<Engine::CapturingLogSink>();
    }

    void TearDown() override {
        // The runtime goes before the log, so the sink is still there while the runtime is torn
        // down.
        runtime.reset();
        log.reset();
        Engine::Application::Reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }

    static Engine::GameObject* Make(const char* name, Engine::GameObject* parent = nullptr) {
        // A null parent transform makes a root object.
        return Engine::GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
    }

    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) runtime->Step(dt);
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::CapturingLogSink> log;
};

}  // namespace UtilsTest
