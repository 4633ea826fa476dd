/*
 * Checks visibility in two layers: the sector test on distance and horizontal angle, and the
 * line-of-sight cast behind it. The sector tests replace the cast with mocks that give a fixed
 * answer or record what they were asked, so a failure points at the geometry. The cast tests then
 * put real box colliders into the scene and change the public settings of one field between calls.
 * The last test joins both layers with a real wall.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ObservationSystem/FieldOfView.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Gameplay/ObservationSystem/RaycastField.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"

namespace {

using Core::Gameplay::ObservationSystem::FieldOfView;
using Core::Gameplay::ObservationSystem::MockRaycastField;
using Core::Gameplay::ObservationSystem::Ray;
using Core::Gameplay::ObservationSystem::RaycastField;
using Core::Gameplay::ObservationSystem::TransformViewPoint;
using Engine::GameObject;
using Engine::Vector3;

// Remembers the segments it was asked about.
class RecordingRaycast final : public Core::Gameplay::ObservationSystem::IRaycastField {
public:
    // Answers that the line is clear, so the sector alone decides visibility while the order and
    // ends of each segment are kept.
    bool Raycast(Vector3 from, Vector3 to) override {
        segments.push_back({from, to});
        return true;
    }
    bool Raycast(const Ray&) override { return true; }
    bool Raycast(const Ray&, float) override { return true; }
    std::vector<std::pair<Vector3, Vector3>> segments;
};

class FieldOfViewTest : public ::testing::Test {
protected:
    // Eyes at the origin looking along +z.
    std::shared_ptr<TransformViewPoint> Eyes() {
        auto* node = GameObject::Create("eyes")->GetTransform();
        return std::make_shared<TransformViewPoint>(node);
    }

    // Constructed with the fixture, so it exists before a test creates its first object, and each
    // test gets a fresh one.
    Engine::Runtime runtime;
};

TEST_F(FieldOfViewTest, DistanceAndAngleBoundsAreInclusiveAndTheAngleIsHorizontal) {
    struct Case {
        const char* name;
        float angle;
        Vector3 point;
        bool visible;
    };
    // The angle is the full opening, half to each side: with 90 degrees the point (1, 0, 1) lies
    // at exactly 45 and counts, while (1.01, 0, 1) lies at about 45.3 and does not. Distance is
    // measured in three dimensions: (3.6, 0, 3.6) is about 5.09 away. Height is left out of the
    // angle only, so (1, 4, 1) is near enough at about 4.24 but fails at 45 degrees to the side
    // against an allowed 5.
    const Case cases[] = {
        {"exactly at the distance", 90, {0, 0, 5}, true},
        {"just past the distance", 90, {0, 0, 5.01f}, false},
        {"past the distance diagonally", 90, {3.6f, 0, 3.6f}, false},
        {"exactly on the edge of 90 degrees", 90, {1, 0, 1}, true},
        {"just outside 90 degrees", 90, {1.01f, 0, 1}, false},
        {"on the other edge", 90, {-2, 0, 2}, true},
        {"straight above the eyes", 10, {0, 4, 0}, true},
        {"far below but in front", 10, {0, -4, 2}, true},
        {"high up outside the sector", 10, {1, 4, 1}, false},
        {"behind", 90, {0, 0, -1}, false},
        {"exactly sideways with 180 degrees", 180, {3, 0, 0}, true},
        {"slightly behind sideways with 180 degrees", 180, {3, 0, -0.05f}, false},
        {"behind with the default 360 degrees", 360, {0, 0, -4}, true},
    };
    for (const Case& c : cases) {
        // The mock reports a clear line each time, so a wrong result comes from the distance or
        // the angle.
        FieldOfView field(Eyes(), 5, c.angle, std::make_shared<MockRaycastField>(true));
        EXPECT_EQ(field.IsVisible(c.point), c.visible) << c.name;
    }
}

TEST_F(FieldOfViewTest, TheSectorTurnsWithTheEyesAndTheRayRunsFromTheEyesToThePoint) {
    auto eyes = Eyes();
    eyes->m_transform->SetPosition({10, 1, 0});
    eyes->m_transform->SetEulerAngles({0, 90, 0});  // looking along +x
    // The offset raises the eyes from (10, 1, 0) to (10, 1.5, 0), which is where the recorded
    // segment has to start.
    eyes->_offset = {0, 0.5f, 0};
    auto raycast = std::make_shared<RecordingRaycast>();
    FieldOfView field(eyes, 5, 60, raycast);

    EXPECT_FALSE(field.IsVisible({10, 1.5f, 3}));  // +z is now 90 degrees off
    EXPECT_TRUE(raycast->segments.empty());        // no ray for a point outside the sector
    // The point is 3 ahead and 1.5 below the eyes, about 3.35 away, and straight ahead once height
    // is ignored.
    EXPECT_TRUE(field.IsVisible({13, 0, 0}));
    ASSERT_EQ(raycast->segments.size(), 1u);
    EXPECT_EQ(raycast->segments[0].first, Vector3(10, 1.5f, 0));
    EXPECT_EQ(raycast->segments[0].second, Vector3(13, 0, 0));
}

TEST_F(FieldOfViewTest, ABlockedRayHidesAPointInsideTheSector) {
    FieldOfView field(Eyes(), 5, 360, std::make_shared<MockRaycastField>(false));
    EXPECT_FALSE(field.IsVisible({0, 0, 1}));
    // Only the raycast is swapped, so the changed answer shows that the sector had accepted the
    // point all along.
    field.m_raycast = std::make_shared<MockRaycastField>(true);
    EXPECT_TRUE(field.IsVisible({0, 0, 1}));
    // The point is 1 away, so the shorter distance hides it even though the line is clear.
    field.SetDistance(0.5f);
    EXPECT_FALSE(field.IsVisible({0, 0, 1}));
}

TEST_F(FieldOfViewTest, AnActorViewPointReadsTheActorsEyesOrTheOriginWithoutOne) {
    auto* object = GameObject::Create("ghoul");
    auto* actor = object->AddComponent<Core::Gameplay::ActorSystem::Actor>();
    object->GetTransform()->SetPosition({2, 0, 3});
    // A turn of -90 degrees about the vertical axis takes +z to -x, the direction expected below.
    object->GetTransform()->SetEulerAngles({0, -90, 0});
    Core::Gameplay::ObservationSystem::ActorViewPoint eyes(actor);
    EXPECT_EQ(eyes.Position(), Vector3(2, 0, 3));
    EXPECT_EQ(eyes.Direction(), Vector3(-1, 0, 0));

    Core::Gameplay::ObservationSystem::ActorViewPoint none;
    EXPECT_EQ(none.Position(), Vector3::Zero());
    EXPECT_EQ(none.Direction(), Vector3::Forward());
}

class RaycastFieldTest : public ::testing::Test {
protected:
    Engine::BoxCollider* Wall(Vector3 position, int layer = 0) {
        auto* go = GameObject::Create("wall");
        go->SetLayer(layer);
        go->GetTransform()->SetPosition(position);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        // The box is thin along z, so its faces lie 0.1 before and behind its centre; the expected
        // hit distances below build on that.
        box->SetSize({4, 4, 0.2f});
        return box;
    }

    Engine::Runtime runtime;
    RaycastField field;
    const Vector3 eyes{0, 1, 0};
    const Vector3 target{0, 1, 6};
};

TEST_F(RaycastFieldTest, AColliderBetweenTheEyesAndTheTargetBlocksTheLine) {
    EXPECT_TRUE(field.Raycast(eyes, target));  // nothing in between
    auto* wall = Wall({0, 1, 3});
    EXPECT_FALSE(field.Raycast(eyes, target));
    EXPECT_EQ(field.m_hit.collider, wall);
    // The wall is centred at z 3 and its near face is at 2.9, measured from eyes at z 0.
    EXPECT_NEAR(field.m_hit.distance, 2.9f, 1e-3f);

    wall->SetIsTrigger(true);  // trigger volumes are ignored
    EXPECT_TRUE(field.Raycast(eyes, target));

    wall->SetIsTrigger(false);
    wall->GetGameObject()->SetLayer(3);
    // The layers are a bit mask, one bit per layer. The wall is in layer 3, so a mask with only
    // bit 0 misses it and one with bit 3 finds it.
    field.m_layers = 1u << 0;  // only layer 0 counts
    EXPECT_TRUE(field.Raycast(eyes, target));
    field.m_layers = 1u << 3;
    EXPECT_FALSE(field.Raycast(eyes, target));

    field.m_missingResult = true;  // true now means something was hit
    EXPECT_TRUE(field.Raycast(eyes, target));
    // The mask still holds only layer 3, so the wall moved to layer 0 is missed, and a miss now
    // gives false.
    wall->GetGameObject()->SetLayer(0);
    EXPECT_FALSE(field.Raycast(eyes, target));
}

TEST_F(RaycastFieldTest, AColliderBehindTheTargetBlocksOnlyWithTheLongerMaximumDistance) {
    Wall({0, 1, 8});
    EXPECT_TRUE(field.Raycast(eyes, target));  // the cast stops at the target
    field.m_maxDistance = true;
    // The target is at z 6 and the near face of the wall at 7.9, so the cast has to run on past
    // the target to hit it.
    field.m_distance = 10;
    EXPECT_FALSE(field.Raycast(eyes, target));
    field.m_distance = 1.5f;  // shorter than the gap: the wall is out of reach
    EXPECT_TRUE(field.Raycast(eyes, target));
}

TEST_F(RaycastFieldTest, FromTargetCastsFromTheTargetTowardsTheEyes) {
    Wall({0, 1, -2});  // behind the eyes
    field.m_maxDistance = true;
    field.m_distance = 10;
    EXPECT_TRUE(field.Raycast(eyes, target));  // the ray leaves the eyes away from the wall
    // The cast now starts at z 6 and runs towards -z. The wall's face nearest to it is at -1.9,
    // which gives the distance of 7.9 checked below.
    field.m_direction = RaycastField::Direction::FromTarget;
    EXPECT_FALSE(field.Raycast(eyes, target));  // from the target past the eyes into the wall
    EXPECT_NEAR(field.m_hit.distance, 7.9f, 1e-3f);
}

TEST_F(RaycastFieldTest, ARayAloneIsUnboundedUnlessTheMaximumDistanceIsSet) {
    Wall({0, 1, 50});
    const Ray ray{eyes, {0, 0, 1}};
    EXPECT_FALSE(field.Raycast(ray));
    field.m_maxDistance = true;
    field.m_distance = 20;
    EXPECT_TRUE(field.Raycast(ray));
    // The distance passed in takes precedence over the stored 20, so the wall at 50 is hit
    // although the limit is still switched on.
    EXPECT_FALSE(field.Raycast(ray, std::numeric_limits<float>::infinity()));
    // Two points at the same place give no direction, which hits nothing.
    field.m_maxDistance = false;
    EXPECT_TRUE(field.Raycast(eyes, eyes));
}

TEST_F(RaycastFieldTest, AFieldOfViewSeesThroughTheGapButNotThroughTheWall) {
    auto* node = GameObject::Create("eyes")->GetTransform();
    node->SetPosition(eyes);
    // 120 degrees allow 60 to each side. Both points are about 27 degrees off and about 6.7 away,
    // so the sector accepts them and only the wall tells them apart.
    FieldOfView view(std::make_shared<TransformViewPoint>(node), 10, 120, std::make_shared<RaycastField>());
    // The line to (3, 1, 6) crosses z 3 at x 1.5, inside the wall; the line to (-3, 1, 6) crosses
    // it at x -1.5, well clear of it.
    Wall({3, 1, 3});  // spans x 1..5
    EXPECT_FALSE(view.IsVisible({3, 1, 6}));
    EXPECT_TRUE(view.IsVisible({-3, 1, 6}));
}

}  // namespace
