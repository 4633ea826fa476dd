/*
 * Sweeps one fixed upright capsule past box colliders and checks which one is hit, where, and how
 * far away. Each test lays out its boxes along the x axis, so the expected hit follows from their
 * positions. The fixture's helper fixes the capsule and leaves direction, reach and filters to the
 * test.
 */
#include <gtest/gtest.h>

#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Physics.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"

namespace {

using Engine::GameObject;
using Engine::Physics;
using Engine::QueryTriggerInteraction;
using Engine::RaycastHit;
using Engine::Vector3;

class CapsuleCastTest : public ::testing::Test {
protected:
    // The position is the box's centre, so a box of the default size reaches 0.5 to each side.
    Engine::BoxCollider* Box(const char* name, Vector3 position, Vector3 size = Vector3::One()) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // An upright capsule of radius 0.5 from y = 0 to y = 2, around x = z = 0.
    bool Cast(Vector3 direction, float maxDistance, RaycastHit& hit,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide,
              const GameObject* ignore = nullptr, std::uint32_t mask = Physics::AllLayers) {
        // The two points are the centres of the end spheres, not the tips: 0.5 - 0.5 gives the
        // bottom at 0 and 1.5 + 0.5 the top at 2.
        return Physics::CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, direction, hit, maxDistance, mask,
                                    triggers, ignore);
    }

    Engine::Runtime runtime;
};

TEST_F(CapsuleCastTest, MeetsTheNearestColliderWhereTheCapsuleFirstTouchesIt) {
    // The farther box is made first, so a cast that simply took the first collider created would
    // fail.
    Box("far", {6, 1, 0});
    auto* near = Box("near", {3, 1, 0});  // its face at x = 2.5
    RaycastHit hit;
    ASSERT_TRUE(Cast({2, 0, 0}, 10, hit));  // the direction is normalised
    EXPECT_EQ(hit.collider, near);
    // The distance is in world units, 2.5 - 0.5 = 2, although the direction passed in has length
    // 2.
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f) << "the capsule's side at x = 0.5 reaches the face";
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);

    // Just short of the gap of 2.
    EXPECT_FALSE(Cast({1, 0, 0}, 1.9f, hit)) << "out of reach";
    EXPECT_FALSE(Cast({-1, 0, 0}, 10, hit)) << "nothing that way";
    EXPECT_FALSE(Cast({}, 10, hit)) << "no direction";
    EXPECT_FALSE(Cast({1, 0, 0}, -1, hit)) << "no distance";
}

TEST_F(CapsuleCastTest, LeavesOutTriggersOtherLayersAndTheIgnoredObject) {
    // The boxes stand at x = 2, 4, 6 and 8, so each filter added below removes the nearest one
    // left and uncovers the next.
    auto* trigger = Box("trigger", {2, 1, 0});
    trigger->SetIsTrigger(true);
    auto* body = GameObject::Create("body");
    auto* limb = Box("limb", {4, 1, 0});
    // Only the parent is passed as the ignored object, so this shows that its children's colliders
    // are left out with it.
    limb->GetTransform()->SetParent(body->GetTransform());
    auto* layered = Box("layered", {6, 1, 0});
    layered->GetGameObject()->SetLayer(5);
    auto* wall = Box("wall", {8, 1, 0});
    struct Case {
        const char* name;
        QueryTriggerInteraction triggers;
        const GameObject* ignore;
        std::uint32_t mask;
        Engine::Collider* expected;
    };
    // The last mask clears bit 5 alone, which drops the layered box and keeps every other layer.
    const Case cases[] = {
        {"everything", QueryTriggerInteraction::Collide, nullptr, Physics::AllLayers, trigger},
        {"no triggers", QueryTriggerInteraction::Ignore, nullptr, Physics::AllLayers, limb},
        {"not the body's limb", QueryTriggerInteraction::Ignore, body, Physics::AllLayers, layered},
        {"not layer 5", QueryTriggerInteraction::Ignore, body, ~(1u << 5), wall},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Cast({1, 0, 0}, 20, hit, c.triggers, c.ignore, c.mask)) << c.name;
        EXPECT_EQ(hit.collider, c.expected) << c.name;
    }
}

}  // namespace
