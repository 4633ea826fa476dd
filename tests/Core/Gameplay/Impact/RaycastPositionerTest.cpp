/*
 * Casts rays in a small scene of floor, wall and trigger box, and checks where the positioner puts
 * its target, how it turns it and how it scales it. Make builds an inactive holder with the target
 * as its child; a test finishes the settings and then activates the holder, which is the moment of
 * placement on enable. The second test covers placement per frame, driven by stepping the runtime.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Impact/RaycastPositioner.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"

namespace ImpactTests {
namespace {

using Core::Gameplay::Impact::RaycastPositioner;
using Engine::Vector3;

class RaycastPositionerTest : public CoreTests::EngineFixture {
protected:
    // A floor whose top is at y = 0 and a wall whose face is at x = 3.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* floor = Engine::GameObject::Create("floor");
        floor->GetTransform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({20, 1, 20});
        auto* wall = Engine::GameObject::Create("wall");
        wall->GetTransform()->SetPosition({3.5f, 2, 0});
        wall->AddComponent<Engine::BoxCollider>()->SetSize({1, 4, 4});
        // A trigger box centred at y = 1 and 0.5 high, so its top is at 1.25. It spans z from 4 to
        // 6, which keeps it clear of the rays that start elsewhere.
        auto* trigger = Engine::GameObject::Create("mist");
        trigger->GetTransform()->SetPosition({0, 1.0f, 5});
        auto* mist = trigger->AddComponent<Engine::BoxCollider>();
        mist->SetSize({2, 0.5f, 2});
        mist->SetIsTrigger(true);
    }

    RaycastPositioner* Make(Vector3 position, bool onEnable) {
        auto* holder = Engine::GameObject::Create("decal holder");
        // Inactive before the component is added, so that enabling waits until the test has set
        // direction, triggers and scaling.
        holder->SetActive(false);
        holder->GetTransform()->SetPosition(position);
        target = Engine::GameObject::Create("decal", holder->GetTransform())->GetTransform();
        // A scale other than 1 shows that scaling multiplies what the target already has.
        target->SetLocalScale({2, 2, 2});
        auto* positioner = holder->AddComponent<RaycastPositioner>();
        positioner->_targetTransform = target;
        positioner->_setPositionOnEnable = onEnable;
        return positioner;
    }

    // Set anew by each Make; it points into the current holder and is of no use once that is
    // destroyed.
    Engine::Transform* target = nullptr;
};

TEST_F(RaycastPositionerTest, PlacesTheTargetOnTheSurfaceByTheTable) {
    struct Case {
        const char* name;
        Vector3 from, direction;
        bool hitTriggers, scale;
        bool placed;
        Vector3 position, up, localScale;
    };
    // Hits end 0.01 off the surface along its normal: 2.99 before the wall at 3, and 1.26 above
    // the trigger's top at 1.25. In the scaled case the ray travels 3.731 * 2, twice the default
    // base distance, so a local scale of 2 becomes 4. Without a hit the target keeps the holder's
    // position and its own scale.
    const std::vector<Case> cases = {
        {"down onto the floor, lifted by the offset",
         {1, 2, 1},
         {0, -1, 0},
         false,
         false,
         true,
         {1, 0.01f, 1},
         {0, 1, 0},
         {2, 2, 2}},
        {"sideways onto the wall, turned to it",
         {0, 2, 0},
         {1, 0, 0},
         false,
         false,
         true,
         {2.99f, 2, 0},
         {-1, 0, 0},
         {2, 2, 2}},
        {"scaled by the distance",
         {0, 3.731f * 2, 0},
         {0, -1, 0},
         false,
         true,
         true,
         {0, 0.01f, 0},
         {0, 1, 0},
         {4, 4, 4}},
        {"through a trigger by default",
         {0, 2, 5},
         {0, -1, 0},
         false,
         false,
         true,
         {0, 0.01f, 5},
         {0, 1, 0},
         {2, 2, 2}},
        {"onto a trigger when asked",
         {0, 2, 5},
         {0, -1, 0},
         true,
         false,
         true,
         {0, 1.26f, 5},
         {0, 1, 0},
         {2, 2, 2}},
        {"nothing above: unchanged",
         {1, 2, 1},
         {0, 1, 0},
         false,
         false,
         false,
         {1, 2, 1},
         {0, 1, 0},
         {2, 2, 2}},
        {"a zero direction hits nothing",
         {1, 2, 1},
         {0, 0, 0},
         false,
         false,
         false,
         {1, 2, 1},
         {0, 1, 0},
         {2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* positioner = Make(c.from, true);
        positioner->_rayDirection = c.direction;
        positioner->_hitTriggers = c.hitTriggers;
        positioner->_scaleByDistance = c.scale;
        positioner->GetGameObject()->SetActive(true);  // placed on enable
        EXPECT_EQ(target->Position(), c.position);
        EXPECT_EQ(target->Rotation() * Vector3::Up(), c.up);
        EXPECT_EQ(target->LocalScale(), c.localScale);
        // Called after the transform checks, so those see the placement made on enable alone; this
        // call is here for its return value.
        EXPECT_EQ(positioner->PlaceTarget(), c.placed);
        Engine::Object::Destroy(positioner->GetGameObject());
        runtime->Step(0.0f);
    }
}

TEST_F(RaycastPositionerTest, FollowsEveryFrameOnlyWhenAsked) {
    auto* positioner = Make({1, 2, 1}, false);
    positioner->GetGameObject()->SetActive(true);
    EXPECT_EQ(target->Position(), (Vector3{1, 2, 1})) << "not placed on enable";
    runtime->Step(0.02f);
    EXPECT_EQ(target->Position(), (Vector3{1, 2, 1}));
    // Switched on while the component is already running: the next step picks it up without a new
    // enable.
    positioner->_setPositionOnUpdate = true;
    runtime->Step(0.02f);
    EXPECT_EQ(target->Position(), (Vector3{1, 0.01f, 1}));
}

}  // namespace
}  // namespace ImpactTests
