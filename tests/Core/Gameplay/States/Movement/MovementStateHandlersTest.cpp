/*
 * Drives the movement state handlers frame by frame and checks their common life cycle: entering
 * starts a loop stepped at a fixed period, a step that reports the end stops it and runs OnTarget,
 * and leaving or pausing stops it without OnTarget. A probe handler isolates that loop; further
 * fixtures add flight and walking on a navigation mesh. Scripted ray tests and target points
 * record what they were asked. Frame counts carry the expectations: with 17 ms frames and the
 * default 33 ms period, two frames make one step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/GameplaySystem/GameplayManager.h"
#include "Core/Gameplay/InteractionSystem/InteractionDoubles.h"
#include "Core/Gameplay/ObservationSystem/RaycastField.h"
#include "Core/Gameplay/States/Movement/BaseAsyncMovementStateHandler.h"
#include "Core/Gameplay/States/Movement/FlyingForwardMovementStateHandler.h"
#include "Core/Gameplay/States/Movement/FlyingToCameraMovementStateHandler.h"
#include "Core/Gameplay/States/Movement/LookAtPlayerControllerStateHandler.h"
#include "Core/Gameplay/States/Movement/NavMeshMovementStateHandlers.h"
#include "Core/Settings/SettingsManager.h"
#include "Engine/Animator.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/NavMesh.h"
#include "Engine/NavMeshAgent.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"
#include "Gameplay/Pursuing/PursuingManager.h"
#include "Support/TempDir.h"
#include "Support/TestNavMesh.h"

namespace {

using Core::Gameplay::InteractionSystem::InteractionNames;
using Core::Gameplay::States::ChangeStateEventArgs;
using Core::Gameplay::States::Movement::BaseAsyncMovementStateHandler;
using Core::Gameplay::States::Movement::NavMeshMovementStateHandler;
using Core::Gameplay::States::Movement::NavMeshPursueStateHandler;
using CoreTests::InteractionDoubles::FakeInteractable;
using Engine::Vector3;

TEST(MovementStepPeriodTest, FollowsTheTargetFrameRateAndFallsBackToTheDefault) {
    struct Case {
        float framerate;
        int milliseconds;
    };
    // The quotient 1000 / framerate is cut, not rounded: 60 gives 16.67 and so 16. Zero and
    // negative rates give no usable period and get the default of 33, the same as 30.
    const Case cases[] = {{30, 33}, {60, 16}, {45, 22}, {120, 8}, {0, 33}, {-10, 33}};
    for (const Case& c : cases)
        EXPECT_EQ(BaseAsyncMovementStateHandler::RefreshMilliseconds(c.framerate), c.milliseconds)
            << "at " << c.framerate;
}

// Moves the tracked object 0.1 along x at every step and ends after `steps` steps (never with 0).
class ProbeMovement final : public BaseAsyncMovementStateHandler {
public:
    int steps = 0;
    int starts = 0, stops = 0, stepped = 0;
    std::vector<float> deltas;
    Engine::Transform* moved = nullptr;

protected:
    void DoMovementStart() override {
        ++starts;
        // A restarted movement gets its full number of steps again, because the count of the
        // previous run is dropped.
        stepped = 0;
    }
    bool DoMovementStep(float deltaTime) override {
        deltas.push_back(deltaTime);
        if (moved) moved->SetPosition(moved->Position() + Vector3(0.1f, 0, 0));
        // With steps = 4 the count goes 1, 2, 3 and the calls return true; the fourth makes 4 < 4
        // false and ends the movement, after it has moved the object once more. With 0 the count
        // is not touched.
        return steps == 0 || ++stepped < steps;
    }
    void DoMovementStop() override { ++stops; }
};

// Puts the probe on an object whose interactable records the interactions run on it and whose
// animator has the two parameters the tests read back. Unless a test changes it, the probe ignores
// pauses and does not end by itself.
class MovementHandlerTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = Engine::GameObject::Create("Bat");
        interactable = object->AddComponent<FakeInteractable>();
        animator = object->AddComponent<Engine::Animator>();
        animator->AddParameter("move", Engine::AnimatorControllerParameterType::Bool);
        animator->AddParameter("MoveSpeedFactor", Engine::AnimatorControllerParameterType::Float);
        probe._interactable = interactable;
        probe._animator = animator;
        probe.moved = object->GetTransform();
        probe.gameplayManager = manager;
    }

    // 17 ms frames: every second frame passes the 33 ms period.
    void Frames(int count) {
        // The 1 ms by which two frames exceed the period is not carried over: the flight tests
        // rely on 120 frames (2040 ms) making 60 steps, where a running total would give 61.
        for (int i = 0; i < count; ++i) runtime->Step(0.017f);
    }
    std::size_t OnTargetCount() const {
        std::size_t count = 0;
        for (const auto& entry : interactable->executed) count += entry.first == InteractionNames::OnTarget;
        return count;
    }

    Engine::GameObject* object = nullptr;
    FakeInteractable* interactable = nullptr;
    Engine::Animator* animator = nullptr;
    std::shared_ptr<Core::Gameplay::GameplaySystem::GameplayManager> manager =
        std::make_shared<Core::Gameplay::GameplaySystem::GameplayManager>();
    ProbeMovement probe;
};

TEST_F(MovementHandlerTest, StepsAtTheFixedPeriodAndRunsOnTargetWhenTheMovementEnds) {
    probe.steps = 4;
    probe.OnStateEnter({}, {});
    EXPECT_EQ(probe.starts, 1);
    EXPECT_TRUE(probe.deltas.empty());  // the first step waits a period
    Frames(1);
    EXPECT_TRUE(probe.deltas.empty());
    Frames(1);
    ASSERT_EQ(probe.deltas.size(), 1u);
    EXPECT_TRUE(animator->GetBool("move"));
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeedFactor"), 1.0f);
    // Seven frames in all: steps fell on frames 2, 4 and 6, and the fourth is due at frame 8.
    Frames(5);
    EXPECT_EQ(probe.deltas.size(), 3u);
    EXPECT_EQ(OnTargetCount(), 0u);
    Frames(2);
    ASSERT_EQ(probe.deltas.size(), 4u);
    for (float dt : probe.deltas) EXPECT_FLOAT_EQ(dt, 0.033f);  // the period, not the frame time
    EXPECT_EQ(probe.stops, 1);
    EXPECT_EQ(OnTargetCount(), 1u);
    EXPECT_EQ(interactable->executed.back().second, nullptr);
    EXPECT_FALSE(probe.IsMoving());
    Frames(10);
    EXPECT_EQ(probe.deltas.size(), 4u);
}

TEST_F(MovementHandlerTest, PeriodFollowsTheUsersTargetFrameRateSetting) {
    // Declared first so that it outlives the preferences file opened inside it, which is closed at
    // the end of the test.
    TestSupport::TempDir dir;
    Engine::PlayerPrefs::SetFilePath((dir.Path() / "prefs.sqlite").string());
    auto settings = std::make_shared<Core::Settings::SettingsManager>();
    Core::App::SetSettingsManager(settings);
    struct Case {
        float framerate;
        int framesPerStep;  // of 17 ms
        float deltaTime;
    };
    // At 60 the period is 16 ms, which a single 17 ms frame already passes, so 4 frames make 4
    // steps; at 0 the default period takes two frames, so they make 2. The handler here has no
    // interactable or animator and steps all the same.
    for (const Case c : {Case{60, 1, 0.016f}, Case{0, 2, 0.033f}}) {
        settings->targetFramerate.value.SetValue(c.framerate);
        ProbeMovement moving;
        moving.OnStateEnter({}, {});
        Frames(4);
        EXPECT_EQ(moving.deltas.size(), static_cast<std::size_t>(4 / c.framesPerStep))
            << "at " << c.framerate;
        for (float dt : moving.deltas) EXPECT_FLOAT_EQ(dt, c.deltaTime) << "at " << c.framerate;
        moving.OnStateExit({}, {});
    }
    // The settings manager and the preferences are shared by the whole process, so they are put
    // back here; later tests would otherwise still see this test's frame rate.
    Core::App::SetSettingsManager(nullptr);
    settings.reset();
    Engine::PlayerPrefs::Close();
    Engine::PlayerPrefs::SetFilePath("");
}

TEST_F(MovementHandlerTest, ExitStopsTheLoopWithoutOnTarget) {
    probe.OnStateEnter({}, {});
    Frames(4);
    ASSERT_EQ(probe.deltas.size(), 2u);
    // Leaving runs the stop hook and clears the animator flag, but it is an interruption and not
    // an arrival, so OnTarget is not run.
    probe.OnStateExit({}, {});
    EXPECT_EQ(probe.stops, 1);
    EXPECT_FALSE(animator->GetBool("move"));
    Frames(10);
    EXPECT_EQ(probe.deltas.size(), 2u);
    EXPECT_EQ(OnTargetCount(), 0u);
}

TEST_F(MovementHandlerTest, PauseStopsAndResumeStartsTheMovementOver) {
    probe._pauseOnGamePause = true;
    probe.OnStateEnter({}, {});
    Frames(4);
    manager->Pause();
    EXPECT_EQ(probe.stops, 1);
    EXPECT_FALSE(animator->GetBool("move"));
    Frames(10);
    EXPECT_EQ(probe.deltas.size(), 2u);
    // The start hook runs within Resume itself, while the first step again waits a full period:
    // two frames later the count goes from 2 to 3.
    manager->Resume();
    EXPECT_EQ(probe.starts, 2);
    Frames(2);
    EXPECT_EQ(probe.deltas.size(), 3u);

    // After the state is left, the pause is no longer followed.
    probe.OnStateExit({}, {});
    manager->Pause();
    manager->Resume();
    EXPECT_EQ(probe.starts, 2);
    EXPECT_EQ(probe.stops, 2);
}

TEST_F(MovementHandlerTest, StateEnteredDuringAPauseStartsAtTheResume) {
    probe._pauseOnGamePause = true;
    manager->Pause();
    ASSERT_TRUE(manager->IsPaused());
    // Entering during a pause calls no start hook and leaves IsMoving false, yet the handler must
    // already listen for the resume, since nothing else would start it.
    probe.OnStateEnter({}, {});
    EXPECT_FALSE(probe.IsMoving());
    Frames(6);
    EXPECT_EQ(probe.starts, 0);
    EXPECT_TRUE(probe.deltas.empty());
    manager->Resume();
    Frames(2);
    EXPECT_EQ(probe.starts, 1);
    EXPECT_EQ(probe.deltas.size(), 1u);
}

TEST_F(MovementHandlerTest, HandlerThatIgnoresThePauseKeepsMoving) {
    probe.OnStateEnter({}, {});
    manager->Pause();
    Frames(4);
    EXPECT_EQ(probe.deltas.size(), 2u);
    EXPECT_EQ(probe.stops, 0);
}

TEST_F(MovementHandlerTest, PauseFollowerWithoutAGameplayRuntimeJustMoves) {
    probe._pauseOnGamePause = true;
    probe.gameplayManager = nullptr;  // and no gameplay services
    probe.OnStateEnter({}, {});
    Frames(4);
    EXPECT_EQ(probe.deltas.size(), 2u);
}

TEST_F(MovementHandlerTest, DestroyingTheInteractableEndsTheLoopQuietly) {
    probe.OnStateEnter({}, {});
    Frames(2);
    probe._interactable = nullptr;
    probe.moved = nullptr;
    // With the interactable gone the loop has to end by itself, with no stop hook and no step
    // beyond the one made in the first two frames.
    Engine::Object::Destroy(interactable);
    Frames(10);
    EXPECT_EQ(probe.deltas.size(), 1u);
    EXPECT_EQ(probe.stops, 0);
}

TEST_F(MovementHandlerTest, HandlerDestroyedWhileMovingIsNotSteppedAgain) {
    auto moving = std::make_unique<ProbeMovement>();
    moving->_interactable = interactable;
    moving->OnStateEnter({}, {});
    Frames(2);
    // No exit comes first: the handler is freed while its loop is still waiting for the next step,
    // so the loop must notice by itself that its owner is gone.
    moving.reset();
    Frames(10);  // the sanitizer catches a step of the freed handler
    EXPECT_EQ(OnTargetCount(), 0u);
}

TEST_F(MovementHandlerTest, LookAtTurnsAboutTheVerticalTowardsThePlayerAndNeverEnds) {
    Core::Gameplay::States::Movement::LookAtPlayerControllerStateHandler look;
    look._interactable = interactable;
    look.m_lookTransform = object->GetTransform();
    auto* player = Engine::GameObject::Create("Player")->GetTransform();
    player->SetPosition({10, 5, 0});  // to the right and above: only the heading turns
    look.lookTarget = player;
    look.OnStateEnter({}, {});
    // Two frames are one step, and the whole turn would be 90 degrees, from forward along z to the
    // player along x.
    Frames(2);
    const float firstTurn = Vector3::Angle(object->GetTransform()->Forward(), Vector3::Forward());
    EXPECT_GT(firstTurn, 1.0f);
    EXPECT_LT(firstTurn, 89.0f);  // 5 per second over one 0.033 s step: part of the way
    Frames(200);
    const Vector3 forward = object->GetTransform()->Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-3f);
    // Facing the player is not an arrival: the handler stays active until the state is left.
    EXPECT_TRUE(look.IsMoving());
    EXPECT_EQ(OnTargetCount(), 0u);
}

using Core::Gameplay::States::Movement::FlyingForwardMovementStateHandler;

// Sets the flight's limits in round numbers so that steps can be counted: at 0.033 s a step, the 2
// s take 61 steps. No ray test is assigned, so a flight uses the default one unless a test
// supplies its own.
class FlyingTest : public MovementHandlerTest {
protected:
    void SetUp() override {
        MovementHandlerTest::SetUp();
        fly._interactable = interactable;
        fly.gameplayManager = manager;
        fly.m_movementTransform = object->GetTransform();
        fly.m_flyingTime = 2.0f;
        fly.m_flyingSpeed = 6.0f;
        fly.m_flyingAccTime = 0.5f;
        fly.m_upwardSpeed = 10.0f;
    }
    FlyingForwardMovementStateHandler fly;
};

TEST_F(FlyingTest, FlightOfTwoSecondsEndsAtItsSixtyFirstStep) {
    fly.OnStateEnter({}, {});
    Frames(120);  // 60 steps: 1.98 s
    EXPECT_TRUE(fly.IsMoving());
    EXPECT_EQ(OnTargetCount(), 0u);
    // Step 61 brings the flown time to 2.013 s, past the limit of 2.
    Frames(2);
    EXPECT_FALSE(fly.IsMoving());
    EXPECT_EQ(OnTargetCount(), 1u);
    EXPECT_GT(object->GetTransform()->Position().z, 5.0f);
}

// Refuses every ray except those along `free`; records the rays it was asked about.
class ScriptedRaycast final : public Core::Gameplay::ObservationSystem::IRaycastField {
public:
    using Ray = Core::Gameplay::ObservationSystem::Ray;
    bool Raycast(Vector3, Vector3) override { return true; }
    bool Raycast(const Ray& ray) override { return Raycast(ray, 0.0f); }
    // True means that the direction is blocked. The ray is recorded whatever the answer, so the
    // order of asking can be checked; only the direction decides, and origin and length play no
    // part.
    bool Raycast(const Ray& ray, float distance) override {
        asked.push_back(ray);
        lengths.push_back(distance);
        return !(ray.direction == free);
    }
    Vector3 free = Vector3::Up();
    std::vector<Ray> asked;
    std::vector<float> lengths;
};

TEST_F(FlyingTest, EveryDirectionRefusedButUpRisesStraightAndKeepsTheDirection) {
    auto rays = std::make_shared<ScriptedRaycast>();
    fly.m_raycast = rays;
    fly.OnStateEnter({}, {});
    Frames(2);
    // Speed is read after the step and is the one that step moved with. The distance is speed
    // times the period of 0.033 s, not times the 0.034 s that the two frames took.
    const float step = fly.Speed() * 0.033f;
    ASSERT_GT(step, 0.0f);
    const Vector3 position = object->GetTransform()->Position();
    EXPECT_NEAR(position.y, step, 1e-6f);
    EXPECT_FLOAT_EQ(position.x, 0.0f);
    EXPECT_FLOAT_EQ(position.z, 0.0f);
    // The rise moves the actor without becoming its flight direction, which is still the one it
    // started with.
    EXPECT_EQ(fly.MovementDirection(), Vector3::Forward());
    // Up turn, along, down turn, the view, then up: unit rays from where the actor was, one step long.
    ASSERT_EQ(rays->asked.size(), 5u);
    for (std::size_t i = 0; i < rays->asked.size(); ++i) {
        EXPECT_EQ(rays->asked[i].origin, Vector3::Zero()) << i;
        EXPECT_NEAR(rays->asked[i].direction.Magnitude(), 1.0f, 1e-5f) << i;
        EXPECT_FLOAT_EQ(rays->lengths[i], step) << i;
    }
    EXPECT_GT(rays->asked[0].direction.y, 0.1f);
    EXPECT_EQ(rays->asked[1].direction, Vector3::Forward());
    EXPECT_LT(rays->asked[2].direction.y, -0.1f);
}

// The default ray test: colliders refuse a direction, so the flight goes over a wall, not through it.
TEST_F(FlyingTest, DefaultRayTestTakesTheFlightOverAWall) {
    auto* wall = Engine::GameObject::Create("Wall");
    wall->GetTransform()->SetPosition({0, 0, 1.5f});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 0.2f});  // up to y 2, from z 1.4 to 1.6
    // The loop's 240 frames are 120 steps or 3.96 s, so a limit of 4 s keeps the flight going
    // throughout; with the fixture's 2 s it would end about halfway.
    fly.m_flyingTime = 4.0f;
    fly.OnStateEnter({}, {});
    float highestBeforeTheWall = 0.0f;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        const Vector3 position = object->GetTransform()->Position();
        if (position.z < 1.4f) highestBeforeTheWall = std::max(highestBeforeTheWall, position.y);
        if (position.z >= 1.4f) {
            // From the near face at z 1.4 onwards the actor must be at or above the wall's top,
            // and this is checked to the end of the loop, also behind the wall.
            ASSERT_GE(position.y, 2.0f) << "through the wall at frame " << i;
        }
    }
    EXPECT_GT(object->GetTransform()->Position().z, 3.0f);
    EXPECT_GT(highestBeforeTheWall, 1.5f);  // it rose in front of the wall
}

TEST_F(FlyingTest, FreeFlightTurnsUpToTheAngleLimitAndNoFurther) {
    fly.m_maxUpwardAngle = 25.0f;
    fly.OnStateEnter({}, {});
    Frames(2);
    EXPECT_GT(fly.MovementDirection().y, 0.1f);  // first step: turned up by 10 degrees
    Frames(40);
    // The view keeps looking forward: turns of 10 degrees stop at 20, as 30 would pass the limit of 25.
    EXPECT_NEAR(Vector3::Angle(fly.MovementDirection(), Vector3::Forward()), 20.0f, 0.01f);
    EXPECT_GT(object->GetTransform()->Position().y, 0.0f);
}

TEST_F(FlyingTest, ResumedFlightStartsOver) {
    fly._pauseOnGamePause = true;
    fly.OnStateEnter({}, {});
    Frames(2);
    // Speed after a single step; meeting the same value after the resume shows that the
    // acceleration began anew.
    const float firstSpeed = fly.Speed();
    Frames(40);
    EXPECT_GT(fly.Speed(), firstSpeed);
    manager->Pause();
    Frames(10);
    manager->Resume();
    Frames(2);
    EXPECT_FLOAT_EQ(fly.Speed(), firstSpeed);
    // 21 steps were flown before the pause, so a timer kept across it would end the flight 40
    // steps after the resume, well before these 59.
    Frames(116);  // 59 steps since the resume: the timer started over too, so the flight goes on
    EXPECT_TRUE(fly.IsMoving());
    EXPECT_EQ(OnTargetCount(), 0u);
    Frames(6);
    EXPECT_EQ(OnTargetCount(), 1u);
}

TEST_F(MovementHandlerTest, FlightToTheCameraCurvesThroughTheMiddlePointAndFollowsTheCamera) {
    Core::Gameplay::States::Movement::FlyingToCameraMovementStateHandler fly;
    fly._interactable = interactable;
    fly.m_movementTransform = object->GetTransform();
    auto* turned = Engine::GameObject::Create("Head")->GetTransform();
    fly.m_rotationTarget = turned;
    fly.m_flyingTime = 1.0f;
    fly.m_minAngle = fly.m_maxAngle = 0.0f;  // straight along the start direction, nothing in the way
    auto* camera = Engine::GameObject::Create("Camera")->GetTransform();
    camera->SetPosition({0, 0, 10});
    fly.cameraTransform = camera;
    // Maps elapsed time to progress along the curve: 0.5 s gives 0.25, so the flight starts slowly
    // and reaches full progress at 1 s.
    fly.m_movementCurve = [](float elapsed) { return elapsed * elapsed; };
    fly.OnStateEnter({}, {});
    EXPECT_EQ(fly.CurveMiddlePoint(), Vector3(0, 0, 2));

    Frames(30);  // 15 steps: t = (14 * 0.033)^2 at the last one
    // A step places the actor by the time that had passed before it, hence 14 and not 15: 14 x
    // 0.033 = 0.462, squared 0.2134.
    const float t = (14 * 0.033f) * (14 * 0.033f);
    // Quadratic Bezier curve from the origin to the camera at z 10, drawn towards the middle point
    // at z 2; the start term is zero. With t = 0.2134 the middle term gives 2 x 0.7866 x 0.2134 x
    // 2 = 0.672 and the end term 0.0456 x 10 = 0.456, together about 1.13.
    const float z = 2 * (1 - t) * t * 2 + t * t * 10;
    EXPECT_NEAR(object->GetTransform()->Position().z, z, 1e-3f);
    EXPECT_GT(turned->Forward().z, 0.99f);

    // The end of the curve follows the camera during the flight. The last step uses 30 x 0.033 =
    // 0.99 s, so t = 0.98 and x = 0.98 x 0.98 x 5 = 4.80; the actor stops about 0.37 short of the
    // camera, within the 0.7 allowed below.
    camera->SetPosition({5, 0, 10});
    Frames(30);
    EXPECT_TRUE(fly.IsMoving());
    Frames(2);  // the 31st step ends the flight
    EXPECT_FALSE(fly.IsMoving());
    EXPECT_EQ(OnTargetCount(), 1u);
    EXPECT_LT(Vector3::Distance(object->GetTransform()->Position(), {5, 0, 10}), 0.7f);
    EXPECT_GT(object->GetTransform()->Position().x, 4.0f);
}

TEST(SmoothDampTest, ApproachesTheTargetFromEitherSideWithoutPassingIt) {
    for (const float start : {0.0f, 9.0f}) {
        // Multiplying by the sign lets one pair of checks serve both starts. Coming from 9, a
        // change to 8.5 gives (8.5 - 9) x -1 = 0.5 and passes, while 5.9 would give (6 - 5.9) x -1
        // = -0.1 and fail as having passed the target.
        const float side = start < 6.0f ? 1.0f : -1.0f;  // the sign of every change
        float speed = start, rate = 0.0f;
        for (int i = 0; i < 200; ++i) {
            const float next = FlyingForwardMovementStateHandler::SmoothDamp(speed, 6.0f, rate, 0.5f, 0.033f);
            EXPECT_GE((next - speed) * side, 0.0f) << "from " << start << " at step " << i;
            EXPECT_GE((6.0f - next) * side, 0.0f) << "from " << start << " at step " << i;
            speed = next;
        }
        EXPECT_NEAR(speed, 6.0f, 1e-3f) << "from " << start;
    }
}

// Offers its points in order, skipping the ones the caller ignores; records what it offered.
class ScriptedTargetPoint final : public Core::Gameplay::Fields::ITargetPoint {
public:
    bool TryGetTargetPoint(Vector3 /*fromPosition*/,
                           const Core::Gameplay::Fields::PositionSet& ignorePositions,
                           Vector3& position) override {
        // The first point that is not ignored wins, so a caller that does not add a point to its
        // ignored set is offered the same one again.
        for (Vector3 point : points)
            if (!ignorePositions.contains(point)) {
                offered.push_back(point);
                position = point;
                return true;
            }
        // Reached only when the list has nothing left. The followed position is offered even if it
        // is in the ignored set, so a pursuer can be sent to the same place repeatedly.
        if (follow) {
            position = follow->Position();
            offered.push_back(position);
            return true;
        }
        position = Vector3::Zero();
        return false;
    }
    std::vector<Vector3> points;
    std::vector<Vector3> offered;
    Engine::Transform* follow = nullptr;
};

// Grants or refuses the pursuit at the test's word, and only to the actor with the id guard; the
// reporting of starts and finishes is inherited unchanged.
class ScriptedPursuit final : public Gameplay::Pursuing::PursuingManager {
public:
    ScriptedPursuit() : PursuingManager(nullptr, 0) {}
    bool CanPursue(const std::string& actorId) const override { return allowed && actorId == "guard"; }
    bool allowed = true;
};

// Height is left out, so an agent standing slightly above or below a target point still counts as
// being there.
float Flat(Vector3 a, Vector3 b) {
    return Vector3(a.x - b.x, 0, a.z - b.z).Magnitude();
}

// Adds a walking agent beside the inherited object, with a recording interactable of its own, so
// arrivals here are counted with WalkerOnTargets and not OnTargetCount. The mesh is added before
// the agent is created, so there is ground under the agent from the start.
class NavMeshHandlerTest : public MovementHandlerTest {
protected:
    void SetUp() override {
        MovementHandlerTest::SetUp();
        ground = Engine::NavMesh::AddNavMeshData(TestSupport::TestGround());
        walker = Engine::GameObject::Create("Walker");
        walker->GetTransform()->SetPosition({2, 0, 2});
        agent = walker->AddComponent<Engine::NavMeshAgent>();
        agent->SetSpeed(4.0f);
        agent->SetStoppingDistance(0.1f);
        walkerInteractable = walker->AddComponent<FakeInteractable>();
    }
    std::size_t WalkerOnTargets() const {
        std::size_t count = 0;
        for (const auto& entry : walkerInteractable->executed)
            count += entry.first == InteractionNames::OnTarget;
        return count;
    }

    // The walker as the guard chasing the player, who stands at (2, 0, 6), for `pursuit`.
    void Chase(NavMeshPursueStateHandler& pursue) {
        player = Engine::GameObject::Create("Player")->GetTransform();
        player->SetPosition({2, 0, 6});
        // With the list of points left empty, each request returns the player's position at that
        // moment, so moving the player moves the target.
        points->follow = player;
        pursue._interactable = walkerInteractable;
        pursue._actor = walker->AddComponent<CoreTests::ActorDoubles::FakeActor>("guard");
        pursue._navMeshAgent = agent;
        pursue._targetPoint = points;
        pursue.pursuingManager = pursuit;
    }

    Engine::NavMeshDataInstance ground;
    Engine::GameObject* walker = nullptr;
    Engine::NavMeshAgent* agent = nullptr;
    FakeInteractable* walkerInteractable = nullptr;
    std::shared_ptr<ScriptedTargetPoint> points = std::make_shared<ScriptedTargetPoint>();
    std::shared_ptr<ScriptedPursuit> pursuit = std::make_shared<ScriptedPursuit>();
    Engine::Transform* player = nullptr;
};

TEST_F(NavMeshHandlerTest, WanderingSkipsAnUnreachablePointAndNeverOffersItAgain) {
    NavMeshMovementStateHandler wander;
    wander._interactable = walkerInteractable;
    wander.m_navMeshAgent = agent;
    wander.m_targetPoint = points;
    // The island cannot be reached from the floor: a partial path, so the next point is tried.
    points->points = {{16, 0, 2}, {2, 0, 6}};
    wander.OnStateEnter({}, {});
    // About 2 s for a walk of 4 units at speed 4, which leaves time for speeding up and for the
    // refused first point.
    Frames(120);

    ASSERT_EQ(points->offered.size(), 2u);
    EXPECT_EQ(points->offered[0], Vector3(16, 0, 2));
    EXPECT_EQ(points->offered[1], Vector3(2, 0, 6));
    EXPECT_LT(Flat(walker->GetTransform()->Position(), {2, 0, 6}), 0.2f);
    // The unreachable point and the reached one are both remembered, so the next choice would skip
    // them both.
    EXPECT_EQ(wander.IgnorePositions().size(), 2u);
    EXPECT_EQ(WalkerOnTargets(), 1u);
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
}

TEST_F(NavMeshHandlerTest, WanderingRetriesWhileNoPointIsOffered) {
    NavMeshMovementStateHandler wander;
    wander._interactable = walkerInteractable;
    wander.m_navMeshAgent = agent;
    wander.m_targetPoint = points;
    wander.OnStateEnter({}, {});
    // Having no target does not end the movement: 20 steps pass without a point, and the handler
    // still takes the one that turns up later.
    Frames(40);
    EXPECT_TRUE(wander.IsMoving());
    EXPECT_EQ(WalkerOnTargets(), 0u);
    points->points = {{8, 0, 2}};  // round the hole
    // 6.8 s at speed 4 allow up to about 27 units, ample for the detour although the target is
    // only 6 away in a straight line.
    Frames(400);
    EXPECT_LT(Flat(walker->GetTransform()->Position(), {8, 0, 2}), 0.2f);
    EXPECT_EQ(WalkerOnTargets(), 1u);
}

TEST_F(NavMeshHandlerTest, AgentOffTheMeshLogsAndEndsAtItsNextStep) {
    NavMeshMovementStateHandler wander;
    wander._interactable = walkerInteractable;
    wander.m_navMeshAgent = agent;
    wander.m_targetPoint = points;
    points->points = {{2, 0, 6}};
    walker->GetTransform()->SetPosition({40, 0, 40});
    wander.OnStateEnter({}, {});
    Frames(2);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "Walker agentPosition correct error, probably object isn't on NavMesh"));
    // The agent's own position is checked before a target is asked for, so no point is used up
    // while it stands off the mesh.
    EXPECT_TRUE(points->offered.empty());
    EXPECT_TRUE(wander.IsMoving());  // retried, not given up
    Frames(8);
    EXPECT_EQ(WalkerOnTargets(), 0u);
}

TEST_F(NavMeshHandlerTest, PursuerFollowsItsTargetAndStopsWhenThePursuitEnds) {
    NavMeshPursueStateHandler pursue;
    Chase(pursue);
    pursue.OnStateEnter({}, {});
    Frames(60);
    EXPECT_LT(Flat(walker->GetTransform()->Position(), {2, 0, 6}), 0.3f);
    EXPECT_EQ(WalkerOnTargets(), 0u);  // still in pursuit at the target: renewed every 0.1 s

    player->SetPosition({2, 0, 10});
    Frames(60);
    EXPECT_LT(Flat(walker->GetTransform()->Position(), {2, 0, 10}), 0.3f);
    const std::size_t offered = points->offered.size();
    EXPECT_GT(offered, 10u);
    // The 120 frames so far are 60 steps, so a request at every step would make about 60; one
    // every 0.1 s makes about 20 at most.
    EXPECT_LT(offered, 40u);  // not a path per step

    pursuit->allowed = false;
    player->SetPosition({2, 0, 2});
    // Six steps, about 0.2 s, are enough to reach the next renewal, where the lost permission is
    // noticed. Permission is asked for before the target point, so the number of offered points
    // stays as it was.
    Frames(12);
    EXPECT_EQ(WalkerOnTargets(), 1u);
    EXPECT_FALSE(pursue.IsMoving());
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_EQ(points->offered.size(), offered);
}

TEST_F(NavMeshHandlerTest, PursuerReportsItsStartAndStopToThePursuitBookkeeping) {
    NavMeshPursueStateHandler pursue;
    Chase(pursue);
    std::vector<std::string> events;
    auto started = pursuit->OnPursueStarted.Subscribe(
        [&](Core::Gameplay::ActorSystem::IActor* actor) { events.push_back("started " + actor->Id()); });
    auto finished = pursuit->OnPursueFinished.Subscribe(
        [&](Core::Gameplay::ActorSystem::IActor* actor) { events.push_back("finished " + actor->Id()); });
    pursue._pauseOnGamePause = true;
    pursue.gameplayManager = manager;
    pursue.OnStateEnter({}, {});
    EXPECT_EQ(events, std::vector<std::string>{"started guard"});
    EXPECT_EQ(pursuit->ActivePursuersCount(), 1u);
    Frames(10);

    // A pause stops the pursuit, the resume starts it over.
    manager->Pause();
    EXPECT_EQ(events, (std::vector<std::string>{"started guard", "finished guard"}));
    EXPECT_EQ(pursuit->ActivePursuersCount(), 0u);
    manager->Resume();
    EXPECT_EQ(events.back(), "started guard");
    EXPECT_EQ(pursuit->ActivePursuersCount(), 1u);

    // Ending by itself finishes it once; leaving the state stops it again.
    pursuit->allowed = false;
    Frames(12);
    ASSERT_EQ(WalkerOnTargets(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"started guard", "finished guard", "started guard",
                                                "finished guard"}));
    // The stop on leaving is reported even though the movement had already ended by itself, so
    // listeners must cope with a second finish for one start. The number of active pursuers stays
    // at 0.
    pursue.OnStateExit({}, {});
    EXPECT_EQ(events.size(), 5u);
    EXPECT_EQ(events.back(), "finished guard");
    EXPECT_EQ(pursuit->ActivePursuersCount(), 0u);
}

}  // namespace
