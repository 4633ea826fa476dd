/*
 * Drives the dynamic resolution of GraphicsManager with invented GPU times and checks the scale
 * factor, the render scale and the target frame rate that come out. A test calls Make, spends one
 * refresh that reads no timing, and then feeds frames through Frame, which records a timing and
 * refreshes. Changes to the shared settings object reach the manager at once, without a refresh.
 * Frame timings, graphics settings and application state are engine-wide, so they are reset on
 * both sides of each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "Core/Doubles/PrefsFixture.h"
#include "Core/Graphics/GraphicsManager.h"
#include "Core/Settings/SettingsManager.h"
#include "Engine/Application.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/FrameTiming.h"
#include "Engine/RenderScale.h"

namespace CoreTests {
namespace {

using Core::Graphics::GraphicsManager;
using Core::Settings::SettingsManager;
using Engine::FrameTimingManager;

// A settings store of its own, a device that times frames, and frames of a chosen GPU time.
class GraphicsManagerTest : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        Engine::Debug::SetDefaultSinkEnabled(false);
        Engine::Application::Reset();
        Engine::GraphicsSettings::Reset();
        FrameTimingManager::Reset();
        // Without a second frequency the manager treats the device as unable to time frames (Metal
        // excepted) and never scales, so both are set before Make.
        FrameTimingManager::SetTimerFrequencies(1'000'000'000, 1'000'000'000);
        log = std::make_unique<Engine::CapturingLogSink>();
        settings = std::make_shared<SettingsManager>();
    }
    void TearDown() override {
        // Some tests have disposed the manager already, so Dispose has to accept a second call. It
        // runs before the resets, while the engine state it was working with is still in place.
        if (graphics) graphics->Dispose();
        graphics.reset();
        log.reset();
        FrameTimingManager::Reset();
        Engine::GraphicsSettings::Reset();
        Engine::Application::Reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
        PrefsFixture::TearDown();
    }

    GraphicsManager& Make() {
        // The new manager is constructed before the assignment destroys the old one. A test that
        // calls Make again therefore disposes the first manager beforehand, or two would follow
        // the same settings meanwhile.
        graphics = std::make_unique<GraphicsManager>(settings);
        return *graphics;
    }
    // One refresh after a frame of gpuMs milliseconds (none recorded: no timing comes back).
    void Frame(double gpuMs) {
        // 100 and 200 stand in the order a usable timing needs; with 300 and 200 the timing is
        // rejected.
        FrameTimingManager::RecordFrame({gpuMs, 100, 200});
        graphics->Refresh(0.016f);
    }
    static float RenderScale() { return Engine::GraphicsSettings::CurrentRenderPipeline()->RenderScale(); }

    std::unique_ptr<Engine::CapturingLogSink> log;
    std::shared_ptr<SettingsManager> settings;
    std::unique_ptr<GraphicsManager> graphics;
};

TEST_F(GraphicsManagerTest, AFrameOverBudgetLowersTheScaleAtOnceAndNeverBelowTheMinimum) {
    // The default 30 frames a second give a budget of 33.33 ms. 40 ms is 6.67 ms over, a fifth of
    // the budget, so the factor is 0.8 and the render scale 0.75 + 0.25 * 0.8 = 0.95. 66.7 ms is
    // over by slightly more than a whole budget, so the factor is held at 0 and the scale at 0.75.
    const struct {
        double gpuMs;
        float factor;
        float renderScale;
    } cases[] = {{40.0, 0.8f, 0.95f}, {66.7, 0.0f, 0.75f}, {200.0, 0.0f, 0.75f}};
    for (const auto& c : cases) {
        Make();
        graphics->Refresh(0.016f);  // the first refresh after the reset reads no timing
        Frame(c.gpuMs);
        EXPECT_NEAR(graphics->CurrentScaleFactor(), c.factor, 1e-4) << c.gpuMs;
        EXPECT_NEAR(RenderScale(), c.renderScale, 1e-4) << c.gpuMs;
        EXPECT_NEAR(Engine::ScalableBufferManager::WidthScaleFactor(), c.renderScale, 1e-4);
        EXPECT_NEAR(Engine::ScalableBufferManager::HeightScaleFactor(), c.renderScale, 1e-4);
        graphics->Dispose();
    }
}

TEST_F(GraphicsManagerTest, HeadroomRaisesTheScaleOnlyAfterEnoughEvidence) {
    Make();
    graphics->Refresh(0.016f);
    Frame(40.0);                               // factor 0.8, counter 0
    Frame(20.0);                               // GPU time fell: +10
    // The share is the headroom over the budget, (33.33 - 20) / 33.33 = 0.4. The loop ends exactly
    // one frame before the raise, so a change to the counter's steps or limit needs a new count
    // here.
    for (int i = 0; i < 36; ++i) Frame(20.0);  // steady, share 0.4: +3 each, 118 in all
    EXPECT_NEAR(graphics->CurrentScaleFactor(), 0.8f, 1e-5) << "the scale stays below the limit";
    Frame(20.0);  // 121: raise by 0.035 * (0.25 + 0.75 * 0.75)
    EXPECT_NEAR(graphics->CurrentScaleFactor(), 0.8f + 0.0284375f, 1e-5);
    EXPECT_NEAR(RenderScale(), 0.75f + 0.25f * 0.8284375f, 1e-5);
    Frame(20.0);
    EXPECT_NEAR(graphics->CurrentScaleFactor(), 0.8284375f, 1e-5) << "the counter started again from 0";
}

TEST_F(GraphicsManagerTest, AGpuJumpLargerThanTheHeadroomLowersTheScale) {
    Make();
    graphics->Refresh(0.016f);
    Frame(10.0);
    Frame(32.0);  // headroom 1.33, delta 22
    // 32 ms is still within the budget; the rise of 22 ms alone lowers the factor, to about 0.34.
    EXPECT_NEAR(graphics->CurrentScaleFactor(), 1.0f - 22.0f / 33.333333f, 1e-4);
}

TEST_F(GraphicsManagerTest, AFrameRateChangeResetsToFullScaleAndKeepsTheStoredGpuTime) {
    Make();
    graphics->Refresh(0.016f);
    Frame(40.0);
    Frame(20.0);
    ASSERT_LT(RenderScale(), 1.0f);
    settings->targetFramerate.value.SetValue(60.0f);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_NEAR(graphics->TargetFrameTime(), 16.6667, 1e-3);
    EXPECT_EQ(RenderScale(), 1.0f);

    FrameTimingManager::RecordFrame({5.0, 100, 200});
    graphics->Refresh(0.016f);  // reads nothing: works with the 20 ms stored before the reset
    // 20 ms is 3.33 ms over the new budget of 16.67 ms, which gives 0.8. Had the 5 ms been read,
    // the factor would have stayed at 1.
    EXPECT_NEAR(graphics->CurrentScaleFactor(), 1.0f - 3.3333f / 16.6667f, 1e-3);
}

TEST_F(GraphicsManagerTest, DynamicResolutionOffRestoresFullScaleAndOnWaitsForRefreshes) {
    Make();
    graphics->Refresh(0.016f);
    Frame(40.0);
    ASSERT_NEAR(RenderScale(), 0.95f, 1e-4);
    settings->dynamicResolution.value.SetValue(0.0f);
    EXPECT_EQ(RenderScale(), 1.0f);
    Frame(60.0);
    EXPECT_EQ(RenderScale(), 1.0f) << "off: refreshes change nothing";
    settings->dynamicResolution.value.SetValue(1.0f);
    EXPECT_EQ(RenderScale(), 1.0f) << "switching on changes nothing at once";
    graphics->Refresh(0.016f);  // first after the reset: no read, stored 40 ms
    // The 60 ms frame refreshed while switched off was not stored: it would give a factor of 0.2
    // and a render scale of 0.8.
    EXPECT_NEAR(RenderScale(), 0.95f, 1e-4);
}

TEST_F(GraphicsManagerTest, AMissingOrInconsistentTimingLeavesTheStoredTimings) {
    Make();
    graphics->Refresh(0.016f);
    Frame(20.0);
    FrameTimingManager::RecordFrame({60.0, 300, 200});  // completed before present was called
    graphics->Refresh(0.016f);
    graphics->Refresh(0.016f);  // nothing recorded
    // Had the rejected 60 ms been taken, the factor would be 1 - 26.67 / 33.33 = 0.2.
    EXPECT_EQ(graphics->CurrentScaleFactor(), 1.0f);
    Frame(40.0);
    EXPECT_NEAR(graphics->CurrentScaleFactor(), 0.8f, 1e-4) << "delta from the stored 20 ms";
}

TEST_F(GraphicsManagerTest, ADeviceThatCannotTimeFramesLogsOnceAndNeverScales) {
    // Has to come before Make, because the message is logged during construction.
    FrameTimingManager::SetTimerFrequencies(1'000'000'000, 0);
    Make();
    EXPECT_FALSE(graphics->PlatformSupported());
    EXPECT_EQ(log->Lines(Engine::LogType::Log),
              std::vector<std::string>{"GraphicsManager platform doesn't support dynamic resolution."});
    graphics->Refresh(0.016f);
    Frame(200.0);
    EXPECT_EQ(RenderScale(), 1.0f);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30) << "the frame rate still applies";
    graphics->Dispose();

    log->Clear();
    Engine::GraphicsSettings::SetDeviceType(Engine::GraphicsDeviceType::Metal);
    Make();
    EXPECT_TRUE(graphics->PlatformSupported()) << "Metal times frames without the frequencies";
    EXPECT_EQ(log->Count(), 0u);
}

TEST_F(GraphicsManagerTest, AFrameRateThatIsNotPositiveUsesTheDefault) {
    const float values[] = {0.0f, -15.0f, 0.5f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()};
    Make();
    for (float value : values) {
        // Moving to 45 first means that a 30 read afterwards comes from the value under test and
        // is not left over from before. 0.5 is in the list because it truncates to 0.
        settings->targetFramerate.value.SetValue(45.0f);
        settings->targetFramerate.value.SetValue(value);
        EXPECT_EQ(graphics->TargetFrameRate(), 30) << value;
        EXPECT_EQ(Engine::Application::TargetFrameRate(), 30) << value;
        EXPECT_NEAR(graphics->TargetFrameTime(), 33.3333, 1e-3) << value;
    }
    settings->targetFramerate.value.SetValue(59.9f);
    EXPECT_EQ(graphics->TargetFrameRate(), 59) << "truncated";
}

TEST_F(GraphicsManagerTest, AfterDisposeTheSettingsAreNoLongerFollowed) {
    Make();
    graphics->Dispose();
    settings->targetFramerate.value.SetValue(60.0f);
    // 30 is the rate applied at construction, which Dispose leaves in place.
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
}

}  // namespace
}  // namespace CoreTests
