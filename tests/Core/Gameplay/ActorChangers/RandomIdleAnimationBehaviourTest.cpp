/*
 * Checks when RandomIdleAnimationBehaviour draws a new timer and when it picks an idle variation.
 * Make builds a character with an animator whose states report their entry, and puts a recording
 * random source into the behaviour. Playing a state switches idle mode on or off, and Frames lets
 * the timer run. The recorded draws then show how often, and with which bounds, the behaviour
 * asked for a number.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorChangers/RandomIdleAnimationBehaviour.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Utils/Animations/StateEventsTrigger.h"
#include "Utils/AnimatorHashes.h"

namespace CoreTests {
namespace {

using Core::Gameplay::ActorChangers::RandomIdleAnimationBehaviour;

// A seeded source that records what it was asked for.
class RecordingRandom final : public Engine::RandomSource {
public:
    // The fixed seed gives the same sequence in each run, so the long test below does not pass or
    // fail by chance.
    RecordingRandom() : RandomSource(11) {}
    int Range(int min, int max) override {
        // The bounds are recorded and not the result, because the test checks which interval was
        // asked for. The upper bound is exclusive.
        intRanges.emplace_back(min, max);
        return RandomSource::Range(min, max);
    }
    float Range(float min, float max) override {
        const float value = RandomSource::Range(min, max);
        // Here the drawn value is kept, as it is the length the next wait is compared with.
        timers.push_back(value);
        return value;
    }
    std::vector<std::pair<int, int>> intRanges;
    std::vector<float> timers;
};

class RandomIdleAnimationBehaviourTest : public EngineFixture {
protected:
    // A character whose animator walks first and has both idle states, each telling its entry.
    RandomIdleAnimationBehaviour* Make(int count, float minTime = 3, float maxTime = 8) {
        auto* object = Engine::GameObject::Create("Villager");
        // The object stays inactive while it is put together. Activating it at the end enables the
        // behaviour with its fields and random source already set, so the first timer is drawn
        // from the recording source within the given limits.
        object->SetActive(false);
        animator =
            Engine::GameObject::Create("Model", object->GetTransform())->AddComponent<Engine::Animator>();
        animator->AddParameter("idleRandom", Engine::AnimatorControllerParameterType::Int);
        // Walk is added first and is the state the animator starts in, so a new character is not
        // idle.
        for (const char* state : {"Base.walk", "Base.idle", "Base.idle-UI"}) {
            animator->AddState(state);
            animator->AddBehaviour<Utils::Animations::StateEventsTrigger>(state);
        }
        auto* idle = object->AddComponent<RandomIdleAnimationBehaviour>();
        // Lets the behaviour find the animator on the child object; the test does not assign it.
        idle->OnValidate();
        idle->randomIdleAnimsCount = count;
        idle->minIdleSwitchTime = minTime;
        idle->maxIdleSwitchTime = maxTime;
        idle->random = &random;
        object->SetActive(true);
        return idle;
    }
    int Variation() const { return animator->GetInteger(Utils::AnimatorHashes::IdleTypeParameterId); }

    RecordingRandom random;
    Engine::Animator* animator = nullptr;
};

TEST_F(RandomIdleAnimationBehaviourTest, WhileIdleItPicksEachVariationAtDrawnIntervals) {
    auto* idle = Make(3);
    EXPECT_EQ(idle->animator.Get(), animator) << "taken from the children";
    ASSERT_EQ(random.timers.size(), 1u) << "drawn when enabled";
    EXPECT_FALSE(idle->IsInIdleState());
    // 100 frames of 0.1 s are 10 s, longer than the longest timer of 8 s, so a running timer would
    // have ended by now.
    Frames(100, 0.1f);
    EXPECT_TRUE(random.intRanges.empty()) << "not idle: nothing is played";

    animator->Play("idle");
    ASSERT_TRUE(idle->IsInIdleState());
    std::set<int> seen;
    int last = Variation();
    double lastSwitch = Engine::Time::GameTime();
    std::size_t draws = random.timers.size();
    // 4000 frames of 0.05 s are 200 s. With timers of at most 8 s that leaves room for about 25
    // switches, enough to see all three variations.
    for (int i = 0; i < 4000; ++i) {
        Frames(1, 0.05f);
        if (random.timers.size() == draws) continue;
        // A new timer was drawn: the one before it has just run out.
        const float ran = random.timers[draws - 1];
        // A timer can only end on a frame, so the switch may come up to 0.05 s late. The tolerance
        // is one frame and a little for rounding.
        EXPECT_NEAR(Engine::Time::GameTime() - lastSwitch, ran, 0.051);
        EXPECT_GE(ran, 3.0f);
        EXPECT_LE(ran, 8.0f);
        lastSwitch = Engine::Time::GameTime();
        draws = random.timers.size();
        last = Variation();
        seen.insert(last);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // A count of 3 is asked for as Range(1, 4), which yields 1, 2 or 3.
    for (auto range : random.intRanges) EXPECT_EQ(range, std::make_pair(1, 4)) << "1 to the count inclusive";
}

TEST_F(RandomIdleAnimationBehaviourTest, IdleModeFollowsTheLastStateEntered) {
    struct Step {
        const char* state;
        bool idle;
        bool timerDrawn;
    };
    // A timer is drawn only on going from a state that is not idle to one that is. Passing from
    // idle to idle-UI, or playing idle again, keeps the running timer.
    const std::vector<Step> steps{
        {"idle", true, true},    {"idle", true, false},  {"idle-UI", true, false}, {"walk", false, false},
        {"idle-UI", true, true}, {"walk", false, false}, {"walk", false, false},   {"idle", true, true},
    };
    // Equal limits fix the timer at 100 s. The eight steps take 12 s together, so no timer runs
    // out and each draw seen comes from a state change.
    auto* idle = Make(2, 100, 100);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        const std::size_t before = random.timers.size();
        animator->Play(step.state);
        EXPECT_EQ(idle->IsInIdleState(), step.idle);
        EXPECT_EQ(random.timers.size(), before + (step.timerDrawn ? 1 : 0));
        const float timer = idle->Timer();
        Frames(3, 0.5f);
        // Three frames of 0.5 s take 1.5 s off the timer while idle; after walk it must stand
        // still.
        EXPECT_FLOAT_EQ(idle->Timer(), step.idle ? timer - 1.5f : timer) << "the timer runs only while idle";
    }
}

TEST_F(RandomIdleAnimationBehaviourTest, AStoppedAnimatorRestartsTheTimerButPlaysNothing) {
    auto* idle = Make(3, 1, 1);
    animator->SetSpeed(0);
    animator->Play("idle");
    const std::size_t draws = random.timers.size();
    Frames(20, 0.25f);  // five seconds: five runs of the timer
    EXPECT_EQ(random.timers.size(), draws + 5);
    EXPECT_TRUE(random.intRanges.empty());
    EXPECT_EQ(Variation(), 0);

    animator->SetSpeed(1);
    // Called directly, without waiting for a timer. Now that the speed is above zero, the
    // parameter gets a variation.
    idle->PlayRandomIdleAnimation();
    EXPECT_GE(Variation(), 1);
}

TEST_F(RandomIdleAnimationBehaviourTest, WithoutVariationsItRemovesItselfAndDisabledItNoLongerListens) {
    auto* none = Make(0);
    // The object is fetched first, because the component removes itself during the next frame and
    // its pointer must not be used after that.
    auto* noneObject = none->GetGameObject();
    Frames(1);
    EXPECT_EQ(noneObject->GetComponent<RandomIdleAnimationBehaviour>(), nullptr);

    // Make also points the fixture's animator at the new character, so the calls below no longer
    // reach the first one.
    auto* idle = Make(1);
    idle->SetEnabled(false);
    animator->Play("idle");
    EXPECT_FALSE(idle->IsInIdleState());
    idle->SetEnabled(true);
    // The state is played again because the earlier entry happened while nobody was listening.
    animator->Play("idle");
    EXPECT_TRUE(idle->IsInIdleState());
}

}  // namespace
}  // namespace CoreTests
