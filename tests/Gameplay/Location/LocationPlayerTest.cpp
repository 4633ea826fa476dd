/*
 * Exercises how the location manager handles the player's character: switching movement and
 * camera, returning the character to its start, and the fade that covers the return. The fixture
 * lays a floor, and MakeCharacter builds a character from chosen parts and leaves pointers to them
 * in the fixture, so it has to run before a test touches those pointers. Tests put the character
 * and start into the shared environment double, from which the manager's return takes them. The
 * return and the fades give back tasks that progress as frames run, so tests step the engine and
 * look at the state between frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/NavmeshTeleportSystem/NavmeshTeleportBehaviour.h"
#include "Engine/CharacterController.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Physics.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Gameplay/Location/LocationManager.h"
#include "Rendering/NearCamFadeObject.h"

namespace LocationTests {
namespace {

using Core::Gameplay::NavmeshTeleportSystem::NavmeshTeleportBehaviour;
using Engine::Vector3;
using Gameplay::CharacterControl::PlayerCharacterController;
using Gameplay::CharacterControl::ThirdPersonController;
using Rendering::NearCamFadeObject;

// Height of the camera target above the feet. It is used both to build the character and to work
// out where the camera must be after a return: feet at y = 0 put it at 1.4.
constexpr float CameraTargetHeight = 1.4f;

// Compares per axis within a millimetre, for positions that went through transforms or physics.
// Where nothing may have moved at all, the tests use exact equality instead.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Which parts the test character has besides its body and camera.
struct CharacterParts {
    // The order matters, because the tests fill this by position: {true, false} means movement
    // without the return to the mesh, and an omitted third value leaves out the fade.
    bool movement = true;
    bool teleport = true;
    bool fade = false;
};

// A running engine with a floor whose top is at y = 0, the location doubles and a manager over them.
class LocationPlayerTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, since the floor is created in the engine it starts.
        EngineFixture::SetUp();
        auto* floor = Engine::GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so it spans -1 to 0. It reaches 50 to each side,
        // which covers the positions used below, up to 20 from the middle.
        floor->GetTransform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
    }

    // The player's character as the location makes it: body, movement with its camera target, the return
    // to the navigation mesh, a solid body part, and the follow camera outside the character.
    void MakeCharacter(CharacterParts parts, Vector3 feet = {}) {
        object = Engine::GameObject::Create("Player");
        object->GetTransform()->SetPosition(feet);
        body = object->AddComponent<Engine::CharacterController>();
        auto* cameraTarget = Engine::GameObject::Create("CameraTarget", object->GetTransform());
        cameraTarget->GetTransform()->SetLocalPosition({0, CameraTargetHeight, 0});
        // The downward tilt makes the target's pitch differ from zero, so a camera that merely
        // kept a zero vertical axis would not pass the return test.
        cameraTarget->GetTransform()->SetLocalEulerAngles({20, 0, 0});
        target = cameraTarget->GetTransform();
        auto* followCamera = Engine::GameObject::Create("FollowCamera");
        // Far from any place the character stands, so a camera that was moved, or wrongly left
        // behind, shows clearly in its position.
        followCamera->GetTransform()->SetPosition({30, 10, -30});
        camera = followCamera->AddComponent<Engine::VirtualCamera>();
        camera->AddPovAim();
        // The optional pointers are set only when their part is made. A test that builds several
        // characters with different parts must null them in between, or they keep pointing at the
        // previous character's components.
        if (parts.movement) {
            movement = object->AddComponent<ThirdPersonController>();
            movement->_cameraTarget = target;
            movement->_virtualCamera = camera;
        }
        if (parts.teleport) {
            teleport = object->AddComponent<NavmeshTeleportBehaviour>();
            // No navigation mesh here: the character is never taken back to it.
            teleport->maxTimeOffNavmesh = 1e6f;
        }
        auto* solid = Engine::GameObject::Create("Solid", object->GetTransform());
        // Centre 3 above the feet and half a unit high, so its top is at 3.25, well clear of the
        // floor. A ray from above meets it first.
        solid->GetTransform()->SetLocalPosition({0, 3, 0});
        solid->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        if (parts.fade) {
            auto* model = Engine::GameObject::Create("Model", object->GetTransform());
            fade = model->AddComponent<NearCamFadeObject>();
            fade->_transitionTime = 0.1f;
        }
        character = object->AddComponent<PlayerCharacterController>();
        // Null when the character was made without movement.
        character->thirdPersonController = movement;
        character->locationCharacter = object;
        // This frame already counts as play time: a character made above the floor may begin to
        // fall in it.
        Frames(1);  // started
    }

    Vector3 Feet() const { return object->GetTransform()->Position(); }

    // Steps the engine until the task is done, with a frame limit so that a task that never ends
    // fails the test instead of hanging it. The assertion precedes Result(), which is therefore
    // asked only of a completed task. A fatal failure leaves just this helper; the calling test
    // goes on.
    template <class TTask>
    void RunUntilDone(TTask& task, int maxFrames = 200) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Frames(1);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    // Shared with the manager, so a test can set the character and start after the manager is
    // built. It must stay declared before the manager, whose initializer uses it.
    std::shared_ptr<FakeLocationEnvironment> env = std::make_shared<FakeLocationEnvironment>();
    std::shared_ptr<LocationManager> manager =
        LocationTests::MakeManager(env, std::make_shared<Gameplay::Player::PlayerInfo>(),
                                   std::make_shared<Configuration::LocationModuleConfig>());
    // Plain pointers into engine objects, not owned by the fixture. They are stale once the object
    // is destroyed, until MakeCharacter sets them again.
    Engine::GameObject* object = nullptr;
    Engine::CharacterController* body = nullptr;
    ThirdPersonController* movement = nullptr;
    NavmeshTeleportBehaviour* teleport = nullptr;
    Engine::VirtualCamera* camera = nullptr;
    Engine::Transform* target = nullptr;
    NearCamFadeObject* fade = nullptr;
    PlayerCharacterController* character = nullptr;
};

struct SwitchCase {
    std::string name;
    CharacterParts parts;
};

// Runs the switch over each combination of the two optional parts, since it has to cope with
// either one missing. Movement is turned off by its flag and the return to the mesh by disabling
// the component.
TEST_F(LocationPlayerTest, MovementSwitchTurnsWhatTheObjectHasOffAndOnAndLeavesTheCameraAlone) {
    const std::vector<SwitchCase> cases = {
        {"the whole character", {true, true}},
        {"movement only", {true, false}},
        {"the return to the mesh only", {false, true}},
        {"neither", {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, because MakeCharacter does not reset these for parts
        // it leaves out.
        movement = nullptr;
        teleport = nullptr;
        MakeCharacter(c.parts, {1, 0, 2});
        const Vector3 before = Feet();
        // Compared after switching off and on, to show that the switch neither adds a missing
        // component nor removes one.
        const auto componentsBefore = object->ComponentCount();

        LocationManager::SetPlayerControllerEnable(object->GetTransform(), false);
        if (movement) {
            EXPECT_FALSE(movement->_isMoveAvailabe);
        }
        if (teleport) {
            EXPECT_FALSE(teleport->Enabled());
        }
        EXPECT_TRUE(camera->Enabled());
        Frames(3);
        // Exact equality holds because the character already stands on the floor and nothing may
        // move it.
        EXPECT_EQ(Feet(), before);

        LocationManager::SetPlayerControllerEnable(object->GetTransform(), true);
        if (movement) {
            EXPECT_TRUE(movement->_isMoveAvailabe);
        }
        if (teleport) {
            EXPECT_TRUE(teleport->Enabled());
        }
        EXPECT_TRUE(camera->Enabled());
        EXPECT_TRUE(body->Enabled());
        EXPECT_EQ(object->ComponentCount(), componentsBefore);
        Engine::Object::Destroy(object);
        // The camera is not a child of the character and would outlive it, so it is destroyed
        // separately. The frame after it lets both go before the next case builds its own.
        Engine::Object::Destroy(camera->GetGameObject());
        Frames(1);
    }
}

// Starts in the air so that there is a fall to stop. Switching off must clear the velocity at once
// and hold the height; switching on must let the fall resume.
TEST_F(LocationPlayerTest, MovementOffStopsTheCharacterInPlaceUntilItIsOnAgain) {
    MakeCharacter({}, {0, 3, 0});
    Frames(2);
    ASSERT_LT(Feet().y, 3.0f) << "the character falls while it may move";
    // Gives the body a clear velocity just before the switch, so the zero afterwards cannot come
    // from a body that was already at rest.
    body->Move({0.5f, 0, 0});
    ASSERT_GT(body->Velocity().SqrMagnitude(), 1.0f);
    // Taken after the sideways move, since that is the place where the character must stay.
    const Vector3 held = Feet();

    LocationManager::SetPlayerControllerEnable(object->GetTransform(), false);
    EXPECT_EQ(body->Velocity(), Vector3{}) << "stopped by a zero move";
    EXPECT_EQ(Feet(), held);
    Frames(10);
    EXPECT_EQ(Feet(), held) << "no fall either while movement is off";

    LocationManager::SetPlayerControllerEnable(object->GetTransform(), true);
    Frames(10);
    EXPECT_LT(Feet().y, held.y - 0.1f);
}

// The counterpart of the movement switch: the camera goes off and on while movement and the return
// to the mesh stay as they were.
TEST_F(LocationPlayerTest, CameraSwitchTurnsOnlyTheFollowCamera) {
    MakeCharacter({});
    LocationManager::SetPlayerCameraEnable(object->GetTransform(), false);
    EXPECT_FALSE(camera->Enabled());
    EXPECT_TRUE(movement->_isMoveAvailabe);
    EXPECT_TRUE(teleport->Enabled());
    LocationManager::SetPlayerCameraEnable(object->GetTransform(), true);
    EXPECT_TRUE(camera->Enabled());
}

// Without the movement component nothing links the character to the follow camera, so the camera
// switch has no target. It must not take a camera that happens to sit on the object, and null must
// be accepted by both switches.
TEST_F(LocationPlayerTest, SwitchesLeaveAnObjectWithoutMovementAndNoObjectAlone) {
    MakeCharacter({false, false});
    // A camera on an object that is not a moving character is not the follow camera.
    auto* own = object->AddComponent<Engine::VirtualCamera>();
    LocationManager::SetPlayerCameraEnable(object->GetTransform(), false);
    EXPECT_TRUE(own->Enabled());
    EXPECT_TRUE(camera->Enabled());
    LocationManager::SetPlayerControllerEnable(nullptr, false);
    LocationManager::SetPlayerCameraEnable(nullptr, false);
    EXPECT_TRUE(camera->Enabled());
    EXPECT_TRUE(body->Enabled());
}

TEST_F(LocationPlayerTest, ReturnPutsTheCharacterAtItsStartWithTheCameraBehindIt) {
    MakeCharacter({}, {5, 0, 7});
    // Turned away from the start's 180 degrees, so the rotation has to change too, not just the
    // position.
    object->GetTransform()->SetEulerAngles({0, 90, 0});
    env->playerCharacter = character;
    // The pair is position, then Euler angles in degrees.
    env->playerStart = std::make_pair(Vector3{-2, 0, 3}, Vector3{0, 180, 0});

    auto task = manager->ReturnPlayerToStartPosition();
    RunUntilDone(task);

    ExpectNear(Feet(), {-2, 0, 3}, "at the start");
    EXPECT_NEAR(object->GetTransform()->EulerAngles().y, 180.0f, 1e-2f);
    ExpectNear(camera->GetTransform()->Position(), {-2, CameraTargetHeight, 3}, "camera at the target");
    EXPECT_EQ(camera->GetTransform()->Rotation(), target->Rotation());
    // The aim keeps its own angles, so they must match the new rotation as well: the vertical axis
    // takes the target's pitch, the horizontal one its yaw. Checking the transform alone would
    // miss an aim still set to the old direction.
    EXPECT_NEAR(camera->GetPovAim()->VerticalAxis.Value, target->EulerAngles().x, 1e-2f);
    EXPECT_NEAR(camera->GetPovAim()->HorizontalAxis.Value, target->EulerAngles().y, 1e-2f);
    EXPECT_TRUE(movement->_isMoveAvailabe);
    EXPECT_TRUE(teleport->Enabled());
    // Movement is on again by now, so this shows that the character does not drift or fall from
    // its start.
    Frames(5);
    ExpectNear(Feet(), {-2, 0, 3}, "stays on the floor there");
}

TEST_F(LocationPlayerTest, ReturnedCharacterIsMetWhereItNowStandsInTheSameFrame) {
    MakeCharacter({}, {20, 0, 20});
    env->playerCharacter = character;
    env->playerStart = std::make_pair(Vector3{-20, 0, -20}, Vector3{});

    // No frame runs between the return and the ray, so physics must already know the new position
    // when the return finishes.
    auto task = manager->ReturnPlayerToStartPosition();
    ASSERT_TRUE(task.IsCompleted()) << "without a fade the return takes no frame";
    Engine::RaycastHit hit;
    // Goes from y = 10 down to -10 at the start point. It would hit the floor at 0 if the
    // colliders were still at the old place; the solid part gives 3.25.
    ASSERT_TRUE(Engine::Physics::Raycast({-20, 10, -20}, Vector3::Down(), hit, 20.0f));
    EXPECT_NEAR(hit.point.y, 3.25f, 1e-2f) << "the character's solid part, not the floor";
}

// Watches the order of the return frame by frame: movement off, fade out, move, fade in, movement
// on. Only the fade part makes the return last longer than the call itself.
TEST_F(LocationPlayerTest, ReturnMovesTheCharacterOnlyWhileItIsFadedOutAndMovementIsOff) {
    MakeCharacter({true, true, true}, {5, 0, 7});
    env->playerCharacter = character;
    env->playerStart = std::make_pair(Vector3{-2, 0, 3}, Vector3{0, 45, 0});
    const Vector3 from = Feet();

    auto task = manager->ReturnPlayerToStartPosition();
    // Checked before any frame runs: movement must be off as soon as the call returns, not from
    // the next frame.
    EXPECT_FALSE(movement->_isMoveAvailabe);
    EXPECT_FALSE(teleport->Enabled());
    bool moved = false;
    bool fadedInAfterMove = false;
    for (int frame = 0; frame < 100 && !task.IsCompleted(); ++frame) {
        SCOPED_TRACE(frame);
        // An exact comparison is enough, as the character cannot drift while movement is off.
        const bool nowMoved = !(Feet() == from);
        // True only in the first pass that sees the new position, when the fade must still be
        // complete.
        if (nowMoved && !moved) {
            EXPECT_FLOAT_EQ(fade->Progress(), 1.0f) << "moved only when faded out";
        }
        if (!nowMoved) {
            EXPECT_LT(fade->Progress(), 1.0f + 1e-6f);
        }
        // A progress strictly between 0 and 1 after the move proves that the fade in takes time
        // instead of jumping to the end.
        if (nowMoved && fade->Progress() > 0.0f && fade->Progress() < 1.0f) fadedInAfterMove = true;
        moved = nowMoved;
        EXPECT_FALSE(movement->_isMoveAvailabe);
        EXPECT_FALSE(teleport->Enabled());
        // The frame comes last, so the checks above see only states in which the task is still
        // running. The state it ends in is checked after the loop.
        Frames(1);
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(moved);
    EXPECT_TRUE(fadedInAfterMove);
    EXPECT_FLOAT_EQ(fade->Progress(), 0.0f);
    ExpectNear(Feet(), {-2, 0, 3}, "at the start");
    EXPECT_NEAR(object->GetTransform()->EulerAngles().y, 45.0f, 1e-2f);
    EXPECT_TRUE(movement->_isMoveAvailabe);
    EXPECT_TRUE(teleport->Enabled());
}

struct MissingCase {
    std::string name;
    bool character;
    bool start;
};

// Takes away one precondition at a time. In both cases the task must still complete, leave the
// character where it is with movement on, and log a warning.
TEST_F(LocationPlayerTest, ReturnWithoutCharacterOrStartDoesNothing) {
    const std::vector<MissingCase> cases = {
        {"no character", false, true},
        {"no configured start", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter({}, {5, 0, 7});
        // Drops the warning of the previous case, which would otherwise satisfy this one.
        log->Clear();
        env->playerCharacter = c.character ? character : nullptr;
        env->playerStart =
            c.start ? std::optional(std::make_pair(Vector3{-2, 0, 3}, Vector3{})) : std::nullopt;
        auto task = manager->ReturnPlayerToStartPosition();
        RunUntilDone(task);
        ExpectNear(Feet(), {5, 0, 7}, "not moved");
        EXPECT_TRUE(movement->_isMoveAvailabe);
        EXPECT_TRUE(teleport->Enabled());
        EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "ReturnPlayerToStartPosition"));
        Engine::Object::Destroy(object);
        Engine::Object::Destroy(camera->GetGameObject());
        Frames(1);
    }
}

// The character is destroyed two frames into a fade out that needs five, while the environment
// still refers to it. The return has to notice that after its wait, end without an error and leave
// the camera alone.
TEST_F(LocationPlayerTest, ReturnEndsQuietlyWhenTheCharacterGoesWhileFading) {
    MakeCharacter({true, true, true}, {5, 0, 7});
    env->playerCharacter = character;
    env->playerStart = std::make_pair(Vector3{-2, 0, 3}, Vector3{});
    auto task = manager->ReturnPlayerToStartPosition();
    Frames(2);
    ASSERT_FALSE(task.IsCompleted());
    Engine::Object::Destroy(object);
    RunUntilDone(task);
    EXPECT_EQ(camera->GetTransform()->Position(), (Vector3{30, 10, -30})) << "the camera is not moved";
}

struct FadeCase {
    std::string name;
    float transitionTime;
    bool dissolve;
    int frames;  // until the fade completes
    float progress;
};

// Pins the exact number of frames. A frame lasts 0.02 s here, so 0.1 s takes 5 frames and 0.2 s
// takes 10. With no transition time the task is complete when the call returns, and the loop below
// is not entered.
TEST_F(LocationPlayerTest, FadeRunsOverItsTransitionTime) {
    const std::vector<FadeCase> cases = {
        {"out over a tenth of a second", 0.1f, true, 5, 1.0f},
        {"in over a tenth of a second", 0.1f, false, 5, 0.0f},
        {"out over a fifth", 0.2f, true, 10, 1.0f},
        {"no transition time is at once", 0.0f, true, 0, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* model = Engine::GameObject::Create("Model");
        auto* effect = model->AddComponent<NearCamFadeObject>();
        effect->_transitionTime = c.transitionTime;
        auto task = c.dissolve ? effect->Dissolve() : effect->Undissolve();
        int frames = 0;
        // The progress of the previous frame: a fade may pause but must not run backwards. The
        // limit of 50 frames keeps a stuck fade from looping forever.
        float last = effect->Progress();
        while (!task.IsCompleted() && frames < 50) {
            Frames(1);
            ++frames;
            if (c.dissolve)
                EXPECT_GE(effect->Progress(), last);
            else
                EXPECT_LE(effect->Progress(), last);
            last = effect->Progress();
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_FLOAT_EQ(effect->Progress(), c.progress);
        Engine::Object::Destroy(model);
        Frames(1);
    }
}

// Only one fade runs on an object at a time. The fade out needs 10 frames and is replaced after 3;
// its task must then complete although it never reached full, or whoever waits for it would wait
// forever.
TEST_F(LocationPlayerTest, LaterFadeTakesOverAndEndsTheEarlierOne) {
    auto* model = Engine::GameObject::Create("Model");
    auto* effect = model->AddComponent<NearCamFadeObject>();
    effect->_transitionTime = 0.2f;
    auto out = effect->Dissolve();
    Frames(3);
    auto in = effect->Undissolve();
    Frames(1);
    EXPECT_TRUE(out.IsCompleted());
    // The new fade is still under way when the old task ends, so the old one was ended by the
    // takeover and not by a finished fade.
    EXPECT_FALSE(in.IsCompleted());
    RunUntilDone(in);
    EXPECT_FLOAT_EQ(effect->Progress(), 0.0f);
}

}  // namespace
}  // namespace LocationTests
