#pragma once

#include "Engine/Shader.h"
#include "Utils/Doubles/RuntimeFixture.h"

namespace RenderingTests {

// A running engine with a capturing log and fresh global shader state; frames of 20 ms by default.
class RenderingFixture : public UtilsTest::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Engine::Shader::ResetGlobals();
    }

    void TearDown() override {
        Engine::Shader::ResetGlobals();
        RuntimeFixture::TearDown();
    }

    void Frames(int count, float dt = 0.02f) { RuntimeFixture::Frames(count, dt); }
};

}  // namespace RenderingTests
