#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Component.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/Runtime.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/StartupCallbacks.h"

namespace {

using Engine::SceneManager;
using Engine::StartupCallbacks;

// Loads a scene from its Update, once.
class LoadsInFrame : public Engine::Component {
protected:
    void Update() override {
        if (_done) return;
        _done = true;
        SceneManager::LoadScene("Vault", Engine::LoadSceneMode::Additive);
    }

private:
    bool _done = false;
};

class StartupCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        SceneManager::RegisterScene("Crypt", [](Engine::Scene&) { Engine::GameObject::Create("Coffin"); });
        SceneManager::RegisterScene("Vault", [](Engine::Scene&) { Engine::GameObject::Create("Chest"); });
        StartupCallbacks::AfterFirstSceneLoad("test failing",
                                              [] { throw std::runtime_error("start-up failed"); });
        StartupCallbacks::AfterFirstSceneLoad("test counting", [this] {
            ++calls;
            sawScene.push_back(Engine::FindByPath("/Coffin") != nullptr ||
                               Engine::FindByPath("/Chest") != nullptr);
        });
    }
    void TearDown() override {
        StartupCallbacks::Unregister("test failing");
        StartupCallbacks::Unregister("test counting");
        Engine::Debug::SetDefaultSinkEnabled(true);
    }
    int calls = 0;
    std::vector<bool> sawScene;
};

TEST_F(StartupCallbacksTest, RunOnceAfterTheFirstSceneOfEachRuntimeHasLoaded) {
    {
        Engine::Runtime runtime;
        Engine::CapturingLogSink log;
        runtime.Step(0.02f);
        EXPECT_EQ(calls, 0) << "the built-in blank scene of a start is not a load";
        EXPECT_FALSE(StartupCallbacks::HaveRun());
        SceneManager::LoadScene("Crypt");
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "start-up failed"))
            << "a failing call is logged";
        SceneManager::LoadScene("Vault", Engine::LoadSceneMode::Additive);
        SceneManager::LoadScene("Crypt");
        runtime.Step(0.02f);
        EXPECT_EQ(calls, 1);
    }
    {
        Engine::Runtime runtime;
        Engine::CapturingLogSink log;
        Engine::GameObject::Create("loader")->AddComponent<LoadsInFrame>();
        runtime.Step(0.02f);
        EXPECT_EQ(calls, 2) << "a new start runs them again, after a load requested during a frame";
        runtime.Step(0.02f);
        EXPECT_EQ(calls, 2);
    }
    EXPECT_EQ(sawScene, (std::vector<bool>{true, true})) << "the loaded scene is there when they run";
}

TEST_F(StartupCallbacksTest, ARegistrationUnderAUsedNameReplacesTheCall) {
    int replaced = 0;
    StartupCallbacks::AfterFirstSceneLoad("test counting", [&] { ++replaced; });
    EXPECT_TRUE(StartupCallbacks::IsRegistered("test counting"));
    Engine::Runtime runtime;
    Engine::CapturingLogSink log;
    SceneManager::LoadScene("Crypt");
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(calls, 0);
    StartupCallbacks::Unregister("test counting");
    EXPECT_FALSE(StartupCallbacks::IsRegistered("test counting"));
}

}  // namespace
