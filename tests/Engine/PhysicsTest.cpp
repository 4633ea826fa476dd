#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Physics.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"

namespace {

using Engine::GameObject;
using Engine::Physics;
using Engine::RaycastHit;
using Engine::Vector3;

class PhysicsTest : public ::testing::Test {
protected:
    Engine::BoxCollider* Box(const char* name, Vector3 position, Vector3 size = Vector3::One()) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    Engine::Runtime runtime;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(PhysicsTest, RayMeetsTheNearestBoxFaceWithItsNormal) {
    auto* near = Box("near", {0, 0, 0});
    Box("far", {0, -5, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.2f, 10, 0}, {0, -3, 0}, hit, 100));  // the direction is normalised
    EXPECT_EQ(hit.collider, near);
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    ExpectNear(hit.point, {0.2f, 0.5f, 0});
    ExpectNear(hit.normal, {0, 1, 0});
    ASSERT_TRUE(Physics::Raycast({-10, 0.25f, 0}, {1, 0, 0}, hit, 100));
    ExpectNear(hit.point, {-0.5f, 0.25f, 0});
    ExpectNear(hit.normal, {-1, 0, 0});
}

TEST_F(PhysicsTest, BoxesTurnAndScaleWithTheirObject) {
    auto* box = Box("box", {0, 0, 0}, {2, 2, 2});
    box->GetTransform()->SetEulerAngles({0, 0, 45});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, 10, 0}, {0, -1, 0}, hit, 100));
    // The face whose normal is the turned local x axis: n . p = 1.
    ExpectNear(hit.normal, {std::sqrt(0.5f), std::sqrt(0.5f), 0});
    EXPECT_NEAR(hit.point.y, std::sqrt(2.0f) - 0.5f, 1e-4f);

    box->GetTransform()->SetEulerAngles({0, 0, 0});
    box->GetTransform()->SetLocalScale({1, 4, 1});
    box->SetCenter({0, 0.5f, 0});
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100));
    EXPECT_NEAR(hit.point.y, 6.0f, 1e-4f);  // (0.5 + 1) x 4
}

TEST_F(PhysicsTest, SpheresUseTheLargestScaleAxis) {
    auto* go = GameObject::Create("ball");
    go->GetTransform()->SetLocalScale({2, 1, 0.5f});
    go->AddComponent<Engine::SphereCollider>();  // radius 0.5 -> 1
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    ExpectNear(hit.normal, {0, 0, -1});
}

TEST_F(PhysicsTest, Misses) {
    auto* box = Box("box", {0, 0, 0});
    box->GetGameObject()->SetLayer(3);
    RaycastHit hit;
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        std::uint32_t mask;
    };
    const std::vector<Case> cases = {
        {"beyond the distance", {0, 10, 0}, {0, -1, 0}, 9.4f, Physics::AllLayers},
        {"layer not in the mask", {0, 10, 0}, {0, -1, 0}, 100, ~(1u << 3)},
        {"pointing away", {0, 10, 0}, {0, 1, 0}, 100, Physics::AllLayers},
        {"passing beside", {2, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers},
        {"starting inside", {0, 0.2f, 0}, {0, -1, 0}, 100, Physics::AllLayers},
        {"no direction", {0, 10, 0}, {0, 0, 0}, 100, Physics::AllLayers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask));
    }
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 9.5f, 1u << 3));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100));
    box->SetEnabled(true);
    box->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100));
}

}  // namespace
