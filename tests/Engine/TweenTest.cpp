/*
 * Runs tweens and delayed calls through runtime steps and records what their callbacks receive. A
 * tween is registered in a static list, waits out its delay, then calls its setter on each step
 * until it ends or is killed. Options choose the delay, the kind of time, an id and a tag; id, tag
 * or handle can later be used to kill it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Runtime.h"
#include "Engine/Time.h"
#include "Engine/Tween.h"

namespace {

using Engine::Tweens;

class TweenTest : public ::testing::Test {
protected:
    // Held by pointer so that a test can end one runtime and start another within the same
    // fixture.
    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
};

TEST_F(TweenTest, MovesLinearlyInScaledTimeAndCompletesOnce) {
    std::vector<float> values;
    int completed = 0;
    Tweens::To(
        0.0f, 10.0f, 1.0f, [&](float v) { values.push_back(v); }, [&] { ++completed; });
    runtime->Step(0.25f);
    runtime->Step(0.25f);
    // At scale 0 the tween stays alive and its setter is still called, with the same value. That
    // makes the values 2.5, 5, 5 and 10, and the last step adds none because the tween has ended.
    Engine::Time::SetTimeScale(0.0f);
    runtime->Step(0.25f);
    Engine::Time::SetTimeScale(1.0f);
    runtime->Step(0.5f);
    runtime->Step(0.5f);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[0], 2.5f, 1e-3f);
    EXPECT_NEAR(values[1], 5.0f, 1e-3f);
    EXPECT_NEAR(values[2], 5.0f, 1e-3f);  // no time passed
    EXPECT_FLOAT_EQ(values[3], 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScaleAndDelaysWait) {
    std::vector<float> unscaled;
    std::vector<float> delayed;
    Tweens::To(0.0f, 1.0f, 1.0f, [&](float v) { unscaled.push_back(v); }, nullptr, {0.0f, true});
    Tweens::To(0.0f, 1.0f, 1.0f, [&](float v) { delayed.push_back(v); }, nullptr, {0.5f});
    Engine::Time::SetTimeScale(0.0f);
    runtime->Step(0.5f);
    ASSERT_EQ(unscaled.size(), 1u);
    EXPECT_NEAR(unscaled[0], 0.5f, 1e-3f);
    EXPECT_TRUE(delayed.empty());
    Engine::Time::SetTimeScale(1.0f);
    // 0.5 s of this step goes into the delay and the remaining 0.25 s into the tween, so the value
    // is 0.25. During the delay the setter is not called at all.
    runtime->Step(0.75f);
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_NEAR(delayed[0], 0.25f, 1e-3f);
}

TEST_F(TweenTest, KillingByIdOrTagStopsWithOrWithoutJumpingToTheEnd) {
    int tag = 0;
    std::vector<float> a;
    std::vector<float> b;
    int completedA = 0;
    int completedB = 0;
    Tweens::To(
        0.0f, 1.0f, 1.0f, [&](float v) { a.push_back(v); }, [&] { ++completedA; },
        {0.0f, false, "bar", &tag});
    Tweens::To(
        0.0f, 4.0f, 1.0f, [&](float v) { b.push_back(v); }, [&] { ++completedB; }, {0.0f, false, "other"});
    // A plain kill calls neither the setter nor the completion callback. The tag is matched by
    // address, so any object can serve as one.
    EXPECT_EQ(Tweens::KillByTag(&tag), 1);
    // With true the tween jumps to its end within this call: the setter gets 4 and the completion
    // callback runs, without a step.
    EXPECT_EQ(Tweens::KillById("other", true), 1);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(completedA, 0);
    EXPECT_EQ(b, std::vector<float>{4.0f});
    EXPECT_EQ(completedB, 1);
    runtime->Step(2.0f);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(Tweens::KillById("missing"), 0);
}

TEST_F(TweenTest, DelayedCallsWaitScaledTimeOnceAndDieWithTheirOwner) {
    int owner = 0;
    std::vector<const char*> calls;
    Tweens::DelayedCall(0.5f, [&] { calls.push_back("scaled"); });
    Tweens::DelayedCall(0.5f, [&] { calls.push_back("owned"); }, {0.0f, false, "", &owner});
    Tweens::DelayedCall(0.25f, [&] { calls.push_back("unscaled"); }, {0.0f, true});
    Engine::Time::SetTimeScale(0.5f);
    // At scale 0.5 this step is 0.25 s of scaled time, half of what the scaled call needs, but 0.5
    // s of unscaled time, enough for the 0.25 s call.
    runtime->Step(0.5f);
    EXPECT_EQ(calls, std::vector<const char*>{"unscaled"});
    EXPECT_EQ(Tweens::KillByTag(&owner), 1);
    runtime->Step(0.5f);
    EXPECT_EQ(calls, (std::vector<const char*>{"unscaled", "scaled"}));
    runtime->Step(5.0f);
    EXPECT_EQ(calls.size(), 2u) << "once, and never after its owner killed it";

    const auto handle = Tweens::DelayedCall(10.0f, [&] { calls.push_back("now"); });
    EXPECT_EQ(Tweens::Kill(handle, true), 1);
    EXPECT_EQ(calls.back(), std::string("now")) << "completing calls it at once";
}

TEST_F(TweenTest, ANewRuntimeStartsWithoutTweens) {
    bool called = false;
    Tweens::To(0.0f, 1.0f, 1.0f, [&](float) { called = true; });
    // The old runtime has to be gone before the next is built; assigning directly would build the
    // new one while the old still lives.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    runtime->Step(0.5f);
    EXPECT_FALSE(called);
}

}  // namespace
