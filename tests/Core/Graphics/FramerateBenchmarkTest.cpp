/*
 * Runs the framerate benchmark on simulated frames and checks what it leaves behind: the report on
 * the clipboard, one toast and the removal of its hierarchy. MakeBenchmark builds the component,
 * Frames advances the game time, and the tests then read the clipboard and the recording screens.
 * The memory figures and the device are engine-wide state, so SetUp fixes them before a benchmark
 * exists and TearDown resets them for the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Graphics/BenchmarkFramerateTest.h"
#include "Engine/Clipboard.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Profiler.h"
#include "Engine/Ref.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Rendering/GlobalManager.h"
#include "Support/RecordingScreenOperations.h"

namespace CoreTests {
namespace {

using Core::Graphics::BenchmarkFramerateTest;

// A phone of the middle class with fixed memory figures; frames of a quarter second (4 a second).
class FramerateBenchmarkTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Clipboard::Reset();
        Engine::SystemInfo::SetSystemMemorySize(6144);
        // The report shows these two figures divided by 1024 * 1024: 3145728 becomes 3, and the
        // 1572864 of the next line becomes 1.5.
        Engine::Profiler::SetTotalReservedMemory(3 * 1024 * 1024);
        Engine::Profiler::SetTotalAllocatedMemory(3 * 512 * 1024);
        Engine::Profiler::SetMonoUsedSize(0);
        Rendering::GlobalManager::RegisterDevice("Rivuruv Test Phone", 6144);
        Frames(1, Quarter);
    }
    void TearDown() override {
        Rendering::GlobalManager::Reset();
        Engine::Profiler::Reset();
        Engine::SystemInfo::Reset();
        Engine::Clipboard::Reset();
        EngineFixture::TearDown();
    }

    // Under a root of its own, set up before it wakes.
    BenchmarkFramerateTest* MakeBenchmark(float time, bool startOnAwake) {
        root = Engine::GameObject::Create("BenchmarkRoot");
        auto* holder = Engine::GameObject::Create("Benchmark", root->GetTransform());
        // On an active object AddComponent would wake the component at once, before its three
        // fields are set. SetActive(true) below wakes it with them in place.
        holder->SetActive(false);
        auto* benchmark = holder->AddComponent<BenchmarkFramerateTest>();
        benchmark->time = time;
        benchmark->startOnAwake = startOnAwake;
        benchmark->screenOperations = screens;
        holder->SetActive(true);
        return benchmark;
    }

    static constexpr float Quarter = 0.25f;
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    Engine::GameObject* root = nullptr;
};

using Toast = TestSupport::RecordingScreenOperations::Toast;

TEST_F(FramerateBenchmarkTest, SamplesEachSecondThenCopiesTheReportSaysSoAndRemovesItsHierarchy) {
    MakeBenchmark(2.0f, true);
    // The Ref turns null once the object is destroyed, which the raw root pointer can't show.
    const Engine::Ref<Engine::GameObject> rootRef(root);
    // 7 * 0.25 = 1.75 s, short of the two seconds; the two frames after the checks bring it to
    // 2.25 s.
    Frames(7, Quarter);
    EXPECT_EQ(Engine::Clipboard::Text(), "") << "not before two seconds";
    EXPECT_NE(rootRef.Get(), nullptr);
    Frames(2, Quarter);
    // Two samples of 4 frames a second, then the system memory, reserved, allocated, managed heap, tier.
    EXPECT_EQ(Engine::Clipboard::Text(), "4\n4\n6144\n3\n1.5\n0\nNormal");
    EXPECT_EQ(screens->toasts, (std::vector<Toast>{{"Benchmark copied to buffer", 2.0f, false, false}}));
    Frames(1, Quarter);
    EXPECT_EQ(rootRef.Get(), nullptr) << "the whole hierarchy is gone";
}

TEST_F(FramerateBenchmarkTest, RunsOnlyOnceAndOnlyWhenAsked) {
    auto* idle = MakeBenchmark(1.0f, false);
    Frames(8, Quarter);
    EXPECT_EQ(Engine::Clipboard::Text(), "") << "not started on awake";
    EXPECT_TRUE(screens->toasts.empty());
    idle->Execute();
    // This call arrives before any frame has passed, with the first run still sampling, and must
    // not add a second toast or sample line.
    idle->Execute();
    Frames(8, Quarter);
    EXPECT_EQ(screens->toasts.size(), 1u);
    EXPECT_EQ(Engine::Clipboard::Text(), "4\n6144\n3\n1.5\n0\nNormal");
}

TEST_F(FramerateBenchmarkTest, NoTimeReportsNoSamplesAtOnce) {
    MakeBenchmark(0.0f, true);
    // The report is there without a single frame, so the whole run happens while the object is
    // activated. The empty sample part leaves only its line break.
    EXPECT_EQ(Engine::Clipboard::Text(), "\n6144\n3\n1.5\n0\nNormal");
    EXPECT_EQ(screens->toasts.size(), 1u);
}

TEST_F(FramerateBenchmarkTest, ADestroyedBenchmarkReportsNothing) {
    MakeBenchmark(2.0f, true);
    Frames(2, Quarter);
    Engine::Object::Destroy(root);
    // Another 3 s, more than the whole run needs, so a run that outlived its object would have
    // reported by now.
    Frames(12, Quarter);
    EXPECT_EQ(Engine::Clipboard::Text(), "");
    EXPECT_TRUE(screens->toasts.empty());
    EXPECT_TRUE(log->Lines(Engine::LogType::Exception).empty()) << testing::PrintToString(log->Lines());
}

}  // namespace
}  // namespace CoreTests
