/*
 * Runs single character actions on a small object tree and checks what they change in the engine's
 * components or how long they take. Most tests follow one path: set the action's fields, let
 * Validate fill in the missing component reference from the object, then Execute on that object.
 * The character is the parent and its body carries the animator, which lets the tests tell a
 * search below the object from a look at the object itself. Waits are measured by stepping frames
 * and reading the game time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Effects/PauseAnimatorOnLOD.h"
#include "Core/Gameplay/Actions/ActionDoubles.h"
#include "Core/Gameplay/Actions/CharacterActions.h"
#include "Core/Gameplay/Actions/PlayAnimationAction.h"
#include "Core/Gameplay/Actions/TimeActions.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Engine/Animator.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Rigidbody.h"
#include "Engine/Time.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::Actions;
using Core::Gameplay::States::StateNames;

class CharacterActionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = Engine::GameObject::Create("Wolf");
        body = Engine::GameObject::Create("Body", character->GetTransform());
        animator = body->AddComponent<Engine::Animator>();
        for (const char* name : {"attack"})
            animator->AddParameter(name, Engine::AnimatorControllerParameterType::Trigger);
        animator->AddParameter("running", Engine::AnimatorControllerParameterType::Bool);
        animator->AddParameter("blend", Engine::AnimatorControllerParameterType::Float);
        animator->AddParameter("variant", Engine::AnimatorControllerParameterType::Int);
    }
    // Runs after each test although just one of them initialises the services, so a registry
    // filled there is gone before the next test begins.
    void TearDown() override {
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        EngineFixture::TearDown();
    }

    // Steps frames of dt until the task ends; the game time it took.
    double TimeToFinish(Tasks::Task<void>& task, float dt = 0.001f, int limit = 100000) {
        // The end is noticed only on a frame boundary, so the result can exceed the real wait by
        // up to one dt; callers choose dt and their tolerance to match.
        const double start = Engine::Time::GameTime();
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) Frames(1, dt);
        EXPECT_TRUE(task.IsCompleted());
        return Engine::Time::GameTime() - start;
    }

    Engine::GameObject* character = nullptr;
    Engine::GameObject* body = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(CharacterActionsTest, PlayAnimationSetsTheParameterOfItsTypeOnTheAnimatorsFoundOnValidation) {
    struct Case {
        const char* parameter;
        PlayAnimationAction::ParameterType type;
    };
    using P = PlayAnimationAction::ParameterType;
    // All three values are set for every case, so the parameter type alone decides which of them
    // is written.
    for (const Case c : {Case{"attack", P::Trigger}, Case{"running", P::Bool}, Case{"blend", P::Float},
                         Case{"variant", P::Int}}) {
        SCOPED_TRACE(c.parameter);
        PlayAnimationAction action;
        action.m_parameter = c.parameter;
        action.m_parameterType = c.type;
        action.m_valueBool = true;
        action.m_valueFloat = 0.75f;
        action.m_valueInt = 3;
        action.UpdateCaches();
        action.Validate(character);
        EXPECT_EQ(action.m_animator.Get(), animator) << "filled in from below the object";
        auto task = action.Execute(character, {});
        ASSERT_TRUE(task.IsCompleted());
        std::move(task).Result();
    }
    // A trigger is read back like a bool. No frame has been stepped since it was set, so nothing
    // has consumed it yet.
    EXPECT_TRUE(animator->GetBool("attack"));
    EXPECT_TRUE(animator->GetBool("running"));
    EXPECT_FLOAT_EQ(animator->GetFloat("blend"), 0.75f);
    EXPECT_EQ(animator->GetInteger("variant"), 3);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(CharacterActionsTest, PlayAnimationInMultipleModeTargetsEveryActiveAnimatorAndRejectsUnknownTypes) {
    auto* second =
        Engine::GameObject::Create("Second", character->GetTransform())->AddComponent<Engine::Animator>();
    second->AddParameter("attack", Engine::AnimatorControllerParameterType::Trigger);
    auto* sleeping = Engine::GameObject::Create("Sleeping", character->GetTransform());
    auto* third = sleeping->AddComponent<Engine::Animator>();
    third->AddParameter("attack", Engine::AnimatorControllerParameterType::Trigger);
    // Switched off before validation, so the search passes over this animator and finds two of the
    // three.
    sleeping->SetActive(false);

    PlayAnimationAction action;
    action.m_multipleAnimators = true;
    action.m_objectToSearchAnimators = character;
    action.m_parameter = "attack";
    action.UpdateCaches();
    action.Validate(character);
    ASSERT_EQ(action._animators.size(), 2u);
    sleeping->SetActive(true);  // the cache decides, not a new search
    std::move(action.Execute(character, {})).Result();
    EXPECT_TRUE(animator->GetBool("attack"));
    EXPECT_TRUE(second->GetBool("attack"));
    EXPECT_FALSE(third->GetBool("attack"));

    // A value outside the cases used above, forced in by a cast. Execute and Result both stand
    // inside the try, so the exception is caught whichever of them raises it.
    action.m_parameterType = static_cast<PlayAnimationAction::ParameterType>(9);
    try {
        std::move(action.Execute(character, {})).Result();
        ADD_FAILURE() << "an unknown type must fail";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Unknown parameter type: 9");
    }

    // Never executed: the space in the name is reported by Validate alone, under the name of the
    // validated object.
    PlayAnimationAction spaced;
    spaced.m_parameter = "big attack";
    spaced.Validate(character);
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "[Wolf] PlayAnimationAction: White spaces is not allowed"));
}

TEST_F(CharacterActionsTest, AnimatorSpeedZeroStopsTheAnimatorAndItsDistancePause) {
    // The pause sits on the character while the animator sits on the body, so the action has to
    // reach two different objects.
    auto* pause = character->AddComponent<Core::Effects::PauseAnimatorOnLOD>();
    SetAnimatorSpeedAction action;
    action.Validate(character);
    EXPECT_EQ(action.m_animator.Get(), animator);
    struct Case {
        float speed;
        bool pauseEnabled;
    };
    // The order makes each case flip the pause: off at 0, on at 1, off at -1, on at 0.5. A
    // negative speed counts as stopped for the pause, although the animator still receives -1.
    for (const Case c : {Case{0.0f, false}, Case{1.0f, true}, Case{-1.0f, false}, Case{0.5f, true}}) {
        action.m_value = c.speed;
        std::move(action.Execute(character, {})).Result();
        EXPECT_FLOAT_EQ(animator->Speed(), c.speed);
        EXPECT_EQ(pause->Enabled(), c.pauseEnabled) << c.speed;
    }
    std::move(action.Execute(body, {})).Result();
    EXPECT_TRUE(pause->Enabled()) << "only the data object's pause is switched";
}

TEST_F(CharacterActionsTest, RagdollGoesLimpAtOnceAndFreezesAfterItsLifetimeUnlessCancelled) {
    auto* ragdoll = character->AddComponent<Core::Animation::Ragdoll>();
    auto* collider = body->AddComponent<Engine::BoxCollider>();
    // Starts disabled, so finding it enabled after Execute shows that the ragdoll switched it on.
    collider->SetEnabled(false);
    body->AddComponent<Engine::Rigidbody>();
    ragdoll->OnValidate();          // the skeleton as the editor collects it
    ragdoll->_animator = animator;  // this character's animator sits on its body
    PlayRagdollAction action;
    // 1.2349 s is 1234.9 ms; cutting off the fraction leaves 1234 ms, the 1.234 s expected below.
    action.m_lifetime = 1.2349f;
    action.Validate(character);
    EXPECT_EQ(action.m_ragdoll.Get(), ragdoll);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    auto task = action.Execute(character, {});
    EXPECT_TRUE(task.IsCompleted()) << "without awaiting completion";
    EXPECT_TRUE(ragdoll->IsOn());
    EXPECT_FALSE(animator->Enabled());
    EXPECT_TRUE(collider->Enabled());
    // No frame has passed since Execute, so this is also the moment the ragdoll went limp.
    const double start = Engine::Time::GameTime();
    while (!ragdoll->IsFrozen() && Engine::Time::GameTime() - start < 2.0) Frames(1, 0.0005f);
    EXPECT_TRUE(ragdoll->IsFrozen());
    EXPECT_NEAR(Engine::Time::GameTime() - start, 1.234, 0.0011) << "whole milliseconds, truncated";
    EXPECT_FALSE(collider->Enabled());

    // A second ragdoll is needed because the first is already frozen and could not show that the
    // freeze was left out.
    auto* other = Engine::GameObject::Create("Bear")->AddComponent<Core::Animation::Ragdoll>();
    Tasks::CancellationTokenSource source;
    action.m_ragdoll = other;
    action.m_awaitCompletion = true;
    auto awaited = action.Execute(character, source.Token());
    // Ten frames of 0.1 s reach 1.0 s, short of the 1.234 s lifetime. The token is cancelled
    // there, and five more frames reach 1.5 s, past the end of the wait.
    Frames(10, 0.1f);
    EXPECT_FALSE(awaited.IsCompleted()) << "waits its lifetime";
    source.Cancel();
    Frames(5, 0.1f);
    EXPECT_TRUE(awaited.IsCompleted()) << "the token does not cut the wait short, it ends at 1.234";
    EXPECT_TRUE(other->IsOn());
    EXPECT_FALSE(other->IsFrozen()) << "cancelled before the freeze";
}

TEST_F(CharacterActionsTest, StopAgentTakesTheAgentOfTheObjectItself) {
    // At first the only agent is on the child, so a search through the children would find it and
    // leave the reference filled.
    auto* childAgent = body->AddComponent<Engine::NavMeshAgent>();
    StopNavMeshAgentAction action;
    action.Validate(character);
    EXPECT_EQ(action.agent.Get(), nullptr) << "never one of the children";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[Wolf] StopNavMeshAgentAction: Value is required"));
    auto* own = character->AddComponent<Engine::NavMeshAgent>();
    // Validating again after the agent was added fills the reference that stayed empty the first
    // time.
    action.Validate(character);
    ASSERT_EQ(action.agent.Get(), own);
    std::move(action.Execute(character, {})).Result();
    EXPECT_TRUE(own->IsStopped());
    EXPECT_FALSE(childAgent->IsStopped());
}

TEST_F(CharacterActionsTest, ActorStateGoesThroughTheRegistryForAnObjectThatIsAnActor) {
    // The services must be initialised before Instance is used, and the manager is registered
    // under its interface type, the type by which it is looked up.
    Gameplay::GameplayFlow::GameplayServices::Initialize({});
    auto manager = std::make_shared<ActorDoubles::FakeActorManager>();
    Gameplay::GameplayFlow::GameplayServices::Instance()
        ->Services()
        .Register<Core::Gameplay::ActorSystem::IActorManager>(manager);
    auto* actor = character->AddComponent<ActorDoubles::FakeActor>("wolf_1");
    SetActorStateAction action;
    action._state = StateNames::Alert;
    // The body's parent is an actor, yet no request is made: the action looks at the object it is
    // given and does not climb to the parent.
    std::move(action.Execute(body, {})).Result();
    EXPECT_TRUE(manager->requests.empty()) << "the body carries no actor";
    std::move(action.Execute(character, {})).Result();
    EXPECT_EQ(manager->requests,
              (std::vector<std::pair<std::string, StateNames>>{{"wolf_1", StateNames::Alert}}));
    EXPECT_EQ(actor->states.Current()->Id(), StateNames::Alert);
}

TEST_F(CharacterActionsTest, DelaysRunOnScaledTimeAndIgnoreTheToken) {
    TimeDelayAction delay;
    delay.m_milliseconds = 100;
    auto task = delay.Execute(character, {});
    // The tolerance covers one frame of 0.001 s of overshoot plus rounding.
    EXPECT_NEAR(TimeToFinish(task), 0.1, 0.0015);

    // At half speed a frame of 0.01 s moves game time by 0.005 s, so 0.1 s takes 20 frames; the
    // 21st is allowed for rounding in the summed time.
    Engine::Time::SetTimeScale(0.5f);
    auto slowed = delay.Execute(character, {});
    int frames = 0;
    while (!slowed.IsCompleted() && frames < 1000) {
        Frames(1, 0.01f);
        ++frames;
    }
    EXPECT_GE(frames, 20) << "half speed: twice the frames";
    EXPECT_LE(frames, 21);
    // The scale is global to the engine, so it goes back to 1 before the next wait is timed.
    Engine::Time::SetTimeScale(1.0f);

    Tasks::CancellationTokenSource source;
    source.Cancel();
    auto cancelled = delay.Execute(character, source.Token());
    EXPECT_NEAR(TimeToFinish(cancelled), 0.1, 0.0015) << "the full wait under a cancelled token";
    EXPECT_NO_THROW(std::move(cancelled).Result());

    TimeDelayAction zero;
    zero.Validate(character);
    TimeRandomDelayAction zeros;
    zeros.Validate(character);
    // The whole log is compared, which also shows that the waits above logged no error. The random
    // delay has two bounds left at their defaults, and its line appears twice.
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"[Wolf] TimeDelayAction: Value must not be 0",
                                        "[Wolf] TimeRandomDelayAction: Value must not be 0",
                                        "[Wolf] TimeRandomDelayAction: Value must not be 0"}));
}

TEST_F(CharacterActionsTest, RandomDelayStaysInItsHalfOpenRange) {
    // The fixed seed makes the thirty draws the same on each run, so the check that all three
    // values occur cannot fail by chance.
    Engine::Random::InitState(7);
    TimeRandomDelayAction delay;
    delay.m_millisecondsMin = 200;
    delay.m_millisecondsMax = 203;
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 30; ++i) {
        auto task = delay.Execute(character, {});
        // Half-millisecond frames are fine enough to tell apart waits that differ by 1 ms.
        const double waited = TimeToFinish(task, 0.0005f);
        ASSERT_GE(waited, 0.1999);
        ASSERT_LT(waited, 0.2031);
        // Adding 0.2 before the cut absorbs sums that fall just short: 200.9999 becomes 201.1999
        // and counts as 201. One frame of overshoot, 201.5, becomes 201.7 and still counts as 201.
        const int ms = static_cast<int>(waited * 1000.0 + 0.2);
        // Guards the index: a sum that comes out as 203 would point past the three counters, so it
        // is left uncounted.
        if (ms >= 200 && ms < 203) ++seen[ms - 200];
    }
    for (int count : seen) EXPECT_GT(count, 0) << "every value of [200, 203) comes up";
}

}  // namespace
}  // namespace CoreTests
