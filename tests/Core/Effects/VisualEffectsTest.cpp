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
    Frames(100, 0.02f);  // 2 s
    EXPECT_NEAR(blood->_bloodMat->GetFloat("_Spread"), 0.5f, 0.02f);
    Frames(110, 0.02f);
    EXPECT_FLOAT_EQ(blood->_bloodMat->GetFloat("_Spread"), 1.0f);
    object->SetActive(false);
    EXPECT_EQ(blood->_bloodMat->GetFloat("_Spread"), 0.0f);
    const float yaw = object->GetTransform()->EulerAngles().y;
    EXPECT_GE(yaw, 0.0f);
    EXPECT_LE(yaw, 360.0f);
}

TEST_F(VisualEffectsTest, LookAtCameraTurnsToTheMainCameraAndKeepsStillWhenOnIt) {
    auto* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->SetTag(Engine::MainCameraTag);
    cameraObject->AddComponent<Engine::Camera>();
    auto* sign = Engine::GameObject::Create("Sign");
    auto* look = sign->AddComponent<LookAtCamera>();
    struct Case {
        Engine::Vector3 camera;
        bool onlyY;
        Engine::Vector3 forward;
    };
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
    volume->OnTriggerEnter.Invoke(body);
    EXPECT_EQ(entered, 0);
}

}  // namespace
}  // namespace CoreTests
