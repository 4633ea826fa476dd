/*
 * Runs the small scene effects frame by frame and checks what they leave on materials, transforms
 * and animators: the spreading blood, the sign that faces the camera, the player trigger, the row
 * of skulls with its switching action, and the smooth follower. Most of them depend on time, so a
 * test builds its objects, steps a counted number of frames and compares with the value due at
 * that moment. Objects whose component needs settings are created inactive, filled in and then
 * activated, because the component starts working when it is enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Effects/VisualEffects.h"
#include "Engine/Animator.h"
#include "Engine/Camera.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/MainCamera.h"
#include "Engine/Material.h"
#include "Engine/Transform.h"
#include "Tasks/Cancellation.h"

namespace CoreTests {
namespace {

using namespace Core::Effects;

class VisualEffectsTest : public EngineFixture {};

TEST_F(VisualEffectsTest, BloodSpreadsToOneOverFourSecondsAndResetsWhenDisabled) {
    auto* object = Engine::GameObject::Create("Blood");
    object->SetActive(false);
    auto* blood = object->AddComponent<BloodSpread>();
    blood->_bloodMat = std::make_shared<Engine::Material>("Pool");
    object->SetActive(true);
    // 100 frames of 0.02 s are 2 of the 4 seconds, so the spread is at one half.
    Frames(100, 0.02f);  // 2 s
    EXPECT_NEAR(blood->_bloodMat->GetFloat("_Spread"), 0.5f, 0.02f);
    // Now 4.2 s in total, past the end: the value must stop at exactly 1 and not run over.
    Frames(110, 0.02f);
    EXPECT_FLOAT_EQ(blood->_bloodMat->GetFloat("_Spread"), 1.0f);
    // The reset belongs to the disabling itself; no frame is stepped before the check.
    object->SetActive(false);
    EXPECT_EQ(blood->_bloodMat->GetFloat("_Spread"), 0.0f);
    // Only the range is checked, so the test does not rely on a particular angle.
    const float yaw = object->GetTransform()->EulerAngles().y;
    EXPECT_GE(yaw, 0.0f);
    EXPECT_LE(yaw, 360.0f);
}

TEST_F(VisualEffectsTest, BloodDisabledMidwayStaysDryAndSpreadsAnewWhenEnabledAgain) {
    auto* object = Engine::GameObject::Create("Blood");
    object->SetActive(false);
    auto* blood = object->AddComponent<BloodSpread>();
    blood->_bloodMat = std::make_shared<Engine::Material>("Pool");
    object->SetActive(true);
    Frames(50, 0.02f);  // 1 s
    object->SetActive(false);
    // Another second while disabled. A spread that was still running would write a value above 0
    // here.
    Frames(50, 0.02f);
    EXPECT_EQ(blood->_bloodMat->GetFloat("_Spread"), 0.0f) << "the running spread is stopped, not finished";
    object->SetActive(true);
    // Two seconds from dry give 0.5; going on from the 0.25 reached before would give 0.75.
    Frames(100, 0.02f);
    EXPECT_NEAR(blood->_bloodMat->GetFloat("_Spread"), 0.5f, 0.02f) << "from dry again";
}

TEST_F(VisualEffectsTest, LookAtCameraTurnsToTheMainCameraAndKeepsStillWhenOnIt) {
    auto* cameraObject = Engine::GameObject::Create("Camera");
    // The effect looks for the main camera, and this tag is what makes the object that camera.
    cameraObject->SetTag(Engine::MainCameraTag);
    cameraObject->AddComponent<Engine::Camera>();
    auto* sign = Engine::GameObject::Create("Sign");
    auto* look = sign->AddComponent<LookAtCamera>();
    struct Case {
        Engine::Vector3 camera;
        bool onlyY;
        Engine::Vector3 forward;
    };
    // The sign stays at the origin, so the expected forward is the camera's direction from there.
    // In the second case the height is dropped: {5, 5, 0} gives {1, 0, 0}, where the full
    // direction would be about {0.71, 0.71, 0}.
    for (const Case& c : std::vector<Case>{{{0, 0, 5}, false, {0, 0, 1}},
                                           {{5, 5, 0}, true, {1, 0, 0}},
                                           // Straight above with only-yaw: the full direction is used.
                                           {{0, 5, 0}, true, {0, 1, 0}}}) {
        look->rotateOnlyY = c.onlyY;
        cameraObject->GetTransform()->SetPosition(c.camera);
        Frames(1);
        const Engine::Vector3 f = sign->GetTransform()->Forward();
        EXPECT_NEAR(f.x, c.forward.x, 1e-4f);
        EXPECT_NEAR(f.y, c.forward.y, 1e-4f);
        EXPECT_NEAR(f.z, c.forward.z, 1e-4f);
    }
    const Engine::Quaternion before = sign->GetTransform()->Rotation();
    // Camera and sign now share a position, so there is no direction to turn to and the last
    // rotation has to stay.
    cameraObject->GetTransform()->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(sign->GetTransform()->Rotation(), before) << "the camera on the target changes nothing";
}

TEST_F(VisualEffectsTest, PlayerTriggerIgnoresAPlayerTaggedColliderWithoutAnActor) {
    auto* zone = Engine::GameObject::Create("Zone");
    auto* volume = zone->AddComponent<Engine::BoxCollider>();
    volume->SetIsTrigger(true);
    auto* trigger = zone->AddComponent<PlayerTrigger>();
    int entered = 0;
    auto subscription = trigger->_onPlayerEnter.Subscribe([&] { ++entered; });
    auto* stranger = Engine::GameObject::Create("Stranger");
    stranger->SetTag("Player");
    auto* body = stranger->AddComponent<Engine::BoxCollider>();
    // The trigger event is raised by hand, so no physics step is involved. The collider has the
    // right tag but no actor, and both are needed.
    volume->OnTriggerEnter.Invoke(body);
    EXPECT_EQ(entered, 0);
}

// Three effects 100 ms apart, each with its "play" switch.
struct Skulls {
    RollingSkullsFX* fx;
    std::vector<Engine::Animator*> animators;

    std::vector<bool> Playing() const {
        std::vector<bool> playing;
        for (auto* animator : animators) playing.push_back(animator->GetBool("play"));
        return playing;
    }
};

// Builds the row inactive so that the delay and the list are complete before the effect wakes. The
// animators are kept in list order, which is the order in which they start.
Skulls MakeSkulls() {
    auto* row = Engine::GameObject::Create("Skulls");
    row->SetActive(false);
    auto* fx = row->AddComponent<RollingSkullsFX>();
    fx->_vfxDelay = 100;
    Skulls skulls{fx, {}};
    for (int i = 0; i < 3; ++i) {
        auto* animator =
            Engine::GameObject::Create("Skull", row->GetTransform())->AddComponent<Engine::Animator>();
        // The parameter has to be declared on the animator before the effect or a test can switch
        // it.
        animator->AddParameter("play", Engine::AnimatorControllerParameterType::Bool);
        fx->_vfxs.emplace_back(animator);
        skulls.animators.push_back(animator);
    }
    row->SetActive(true);
    return skulls;
}

constexpr float Tick = 1.0f / 32.0f;  // exact in binary: 100 ms ends in the fourth frame

TEST_F(VisualEffectsTest, SkullsStartOneAfterAnotherOnceHoweverOftenActivated) {
    auto skulls = MakeSkulls();
    skulls.fx->Activate();
    // The first skull starts inside Activate, before any frame is stepped.
    EXPECT_EQ(skulls.Playing(), (std::vector<bool>{true, false, false}));
    Frames(2, Tick);
    // Reset by hand: activating again must neither start over nor delay the next skull.
    skulls.animators[0]->SetBool("play", false);
    skulls.fx->Activate();
    EXPECT_EQ(skulls.Playing(), (std::vector<bool>{false, false, false}));
    // A tick is 31.25 ms. Three ticks make 93.75 ms, still too early; the fourth brings 125 ms and
    // the second skull. A restart by the second Activate would have pushed it back by two frames.
    Frames(2, Tick);
    EXPECT_EQ(skulls.Playing(), (std::vector<bool>{false, true, false}));
    Frames(4, Tick);  // each wait begins where the one before ended
    EXPECT_EQ(skulls.Playing(), (std::vector<bool>{false, true, true}));
    // 20 ticks are 625 ms, time enough for a further round if there were one. The first skull
    // stays off, so the sequence runs once.
    Frames(20, Tick);
    EXPECT_EQ(skulls.Playing(), (std::vector<bool>{false, true, true}));
}

TEST_F(VisualEffectsTest, DeactivatingMidwayLeavesNoSkullPlayingAndReactivatingStartsOver) {
    auto skulls = MakeSkulls();
    skulls.fx->Activate();
    Frames(4, Tick);
    ASSERT_EQ(skulls.Playing(), (std::vector<bool>{true, true, false}));
    skulls.fx->Deactivate();
    EXPECT_FALSE(skulls.fx->IsActive());
    EXPECT_EQ(skulls.Playing(), (std::vector<bool>{false, false, false}));
    // Longer than the wait that was pending for the third skull, so a sequence still alive would
    // have switched it on.
    Frames(20, Tick);
    EXPECT_EQ(skulls.Playing(), (std::vector<bool>{false, false, false})) << "the sequence is stopped";
    skulls.fx->Activate();
    EXPECT_EQ(skulls.Playing(), (std::vector<bool>{true, false, false}));
}

TEST_F(VisualEffectsTest, TheActionSwitchesTheSkullsItFindsAmongTheChildren) {
    auto skulls = MakeSkulls();
    auto* owner = Engine::GameObject::Create("Point");
    // The effect must be below the owner, because Validate searches the owner's children to fill
    // the action's reference.
    skulls.fx->GetTransform()->SetParent(owner->GetTransform());
    ActivateFXAction on;
    on.Validate(owner);
    ASSERT_EQ(on._fx.Get(), skulls.fx);
    // The action completes at once and does not wait for the skulls, which go on starting over
    // later frames.
    auto started = on.Execute({}, Tasks::CancellationToken());
    EXPECT_TRUE(started.IsCompleted());
    EXPECT_TRUE(skulls.fx->IsActive());
    ActivateFXAction off;
    // The reference is set directly here, so no Validate call is needed.
    off._fx = skulls.fx;
    off._activate = false;
    auto stopped = off.Execute({}, Tasks::CancellationToken());
    EXPECT_FALSE(skulls.fx->IsActive());
    EXPECT_EQ(skulls.Playing(), (std::vector<bool>{false, false, false}));
}

TEST_F(VisualEffectsTest, SmoothFollowerLagsBehindItsTargetAndTurnsAtItsRate) {
    auto* target = Engine::GameObject::Create("Head");
    auto* follower = Engine::GameObject::Create("Halo");
    follower->SetActive(false);
    auto* follow = follower->AddComponent<TargetTransformSmoothFollow>();
    follow->_target = target->GetTransform();
    follow->_targetOffset = {0.0f, 0.35f, 0.0f};
    follow->_smoothTime = 0.5f;
    follow->_rotationSpeed = 90.0f;
    follower->SetActive(true);
    // Lets the follower run once with the target at the origin, so that the jump below is
    // something it has to catch up with.
    Frames(1, 0.02f);
    target->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    target->GetTransform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    // At 90 degrees a second, 0.5 s turns the follower 45 degrees of the 90 asked for.
    Frames(25, 0.02f);  // half a second
    const Engine::Vector3 halfway = follower->GetTransform()->Position();
    EXPECT_GT(halfway.x, 3.0f);
    EXPECT_LT(halfway.x, 9.5f) << "smoothed, not snapped";
    EXPECT_NEAR(follower->GetTransform()->EulerAngles().y, 45.0f, 1.0f) << "90 degrees a second";
    // Four more seconds, eight times the smooth time, so position and rotation have settled. The
    // height of 0.35 comes from the offset alone.
    Frames(200, 0.02f);
    const Engine::Vector3 settled = follower->GetTransform()->Position();
    EXPECT_NEAR(settled.x, 10.0f, 1e-3f);
    EXPECT_NEAR(settled.y, 0.35f, 1e-3f);
    EXPECT_NEAR(follower->GetTransform()->EulerAngles().y, 90.0f, 1e-2f);
    // Freezing does not hold the 90 degrees reached: the rotation goes to identity on the next
    // frame.
    follow->_freezeRotation = true;
    Frames(1, 0.02f);
    EXPECT_EQ(follower->GetTransform()->Rotation(), Engine::Quaternion::Identity());
}

}  // namespace
}  // namespace CoreTests
