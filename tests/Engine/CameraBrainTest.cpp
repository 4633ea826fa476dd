// The camera brain: its camera goes where the live virtual camera says, at the end of each frame or at once.

#include <gtest/gtest.h>

#include <functional>

#include "Engine/Camera.h"
#include "Engine/CameraBrain.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"

namespace {

using Engine::Vector3;

// Compares each axis with a tolerance, as directions that come out of a rotation carry rounding
// errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class CameraBrainTest : public ::testing::Test {
protected:
    // The pose is set before the component is added. A camera takes the lead when it is enabled,
    // so of several made in a row the last one leads.
    Engine::VirtualCamera* MakeVirtual(const char* name, Vector3 at, Vector3 euler, bool pov) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(at);
        object->GetTransform()->SetEulerAngles(euler);
        auto* camera = object->AddComponent<Engine::VirtualCamera>();
        if (pov) camera->AddPovAim();
        return camera;
    }
    Engine::Transform* Camera() const { return brain->GetTransform(); }

    // Must stay declared before the brain: members are initialised in declaration order, and the
    // brain's initialiser already creates a game object.
    Engine::Runtime runtime;
    Engine::CameraBrain* brain = [] {
        auto* object = Engine::GameObject::Create("Camera");
        object->AddComponent<Engine::Camera>();
        return object->AddComponent<Engine::CameraBrain>();
    }();
};

TEST_F(CameraBrainTest, TheCameraFollowsTheVirtualCameraEnabledLast) {
    // Without a live virtual camera the camera stays.
    Camera()->SetPosition({7, 7, 7});
    runtime.Step(0.02f);
    ExpectNear(Camera()->Position(), {7, 7, 7});
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);

    // The object itself is not turned. Its pitch of 20 and yaw of 90 come from the point-of-view
    // axes alone.
    auto* follow = MakeVirtual("Follow", {1, 2, -3}, {0, 0, 0}, true);
    follow->GetPovAim()->VerticalAxis.Value = 20;
    follow->GetPovAim()->HorizontalAxis.Value = 90;
    auto* dialog = MakeVirtual("Dialog", {10, 1, 10}, {0, 180, 0}, false);
    struct Case {
        const char* name;
        std::function<void()> change;
        Engine::VirtualCamera* live;
        Vector3 position;
        Vector3 forward;
    };
    // The cases run in order on the same objects, each starting from what the one before left
    // behind, so they can't be reordered. A yaw of 180 turns forward (0, 0, 1) into (0, 0, -1),
    // and a yaw of 90 turns it into (1, 0, 0).
    const Case cases[] = {
        {"the one enabled last leads", [] {}, dialog, {10, 1, 10}, {0, 0, -1}},
        {"its switch-off gives the lead back",
         [&] { dialog->SetEnabled(false); },
         follow,
         {1, 2, -3},
         Engine::Quaternion::Euler(20, 90, 0) * Vector3::Forward()},
        {"the point-of-view axes turn it",
         [&] { follow->GetPovAim()->VerticalAxis.Value = 0; },
         follow,
         {1, 2, -3},
         {1, 0, 0}},
        {"an object switched on again leads again",
         [&] {
             // The component is enabled first, then its object is switched off and on, which must
             // leave it as the latest to be enabled.
             dialog->SetEnabled(true);
             dialog->GetGameObject()->SetActive(false);
             dialog->GetGameObject()->SetActive(true);
         },
         dialog,
         {10, 1, 10},
         {0, 0, -1}},
        {"a destroyed one is dropped",
         [&] { Engine::Object::DestroyImmediate(dialog->GetGameObject()); },
         follow,
         {1, 2, -3},
         {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // A change shows on the camera only after a step, as the brain places it at the end of the
        // frame.
        runtime.Step(0.02f);
        EXPECT_EQ(brain->ActiveVirtualCamera(), c.live);
        ExpectNear(Camera()->Position(), c.position);
        ExpectNear(Camera()->Forward(), c.forward);
    }
}

TEST_F(CameraBrainTest, AManualUpdatePlacesTheCameraAtOnce) {
    auto* follow = MakeVirtual("Follow", {0, 0, 0}, {0, 0, 0}, false);
    runtime.Step(0.02f);
    follow->GetTransform()->SetPosition({4, 5, 6});
    // The virtual camera has moved since the last step, but the camera still stands where that
    // step put it.
    ExpectNear(Camera()->Position(), {0, 0, 0});
    brain->ManualUpdate();
    ExpectNear(Camera()->Position(), {4, 5, 6});
    // An inactive brain does not follow by itself, but a manual update still places it.
    brain->GetGameObject()->SetActive(false);
    follow->GetTransform()->SetPosition({8, 0, 0});
    runtime.Step(0.02f);
    ExpectNear(Camera()->Position(), {4, 5, 6});
    brain->ManualUpdate();
    ExpectNear(Camera()->Position(), {8, 0, 0});
}

}  // namespace
