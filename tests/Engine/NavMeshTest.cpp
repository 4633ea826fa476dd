/*
 * Exercises navigation meshes from building them to walking on them. The fixture registers a test
 * ground whose floor has a hole, with an island of the Jump area beside it, and the static NavMesh
 * queries then run against whatever mesh is registered for the agent type. Expected positions lie
 * about 0.5 inside the floor's edges, because the mesh keeps the agent's radius away from them.
 * The agent tests reuse that ground and step the runtime by hand, so movement advances in fixed
 * frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Mesh.h"
#include "Engine/NavMesh.h"
#include "Engine/NavMeshAgent.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"
#include "Support/TestNavMesh.h"

namespace {

using Engine::NavMesh;
using Engine::NavMeshArea;
using Engine::NavMeshHit;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::NavMeshQueryFilter;
using Engine::Vector3;

// An area mask holds one bit per area, at the position given by the area's enum value.
constexpr int WalkableMask = 1 << static_cast<int>(NavMeshArea::Walkable);
constexpr int JumpMask = 1 << static_cast<int>(NavMeshArea::Jump);

// Height is left out, because the mesh surface may differ slightly from the floor's y; the tests
// that care about height check it on its own.
float HorizontalDistance(Vector3 a, Vector3 b) {
    return Vector3(a.x - b.x, 0, a.z - b.z).Magnitude();
}

// An empty list or a single corner gives 0, since the loop starts at the second corner.
float PathLength(const std::vector<Vector3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

// No corner of a walk on the test ground may cut through the hole between the two halves of the floor.
void ExpectAroundTheHole(const std::vector<Vector3>& corners) {
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vector3 a = corners[i - 1], b = corners[i];
        // Samples the segment in steps of a twentieth. The bounds are strict, so a corner lying
        // exactly on the rim of the hole still passes.
        for (float t = 0; t <= 1.0f; t += 0.05f) {
            const Vector3 p = Vector3::Lerp(a, b, t);
            EXPECT_FALSE(p.x > 4.0f && p.x < 6.0f && p.z < 8.0f) << "segment " << i << " crosses the hole";
        }
    }
}

class NavMeshTest : public ::testing::Test {
protected:
    // The island gets the Jump area here, which lets the tests below leave it out by mask.
    NavMeshTest() : _ground(NavMesh::AddNavMeshData(TestSupport::TestGround(NavMeshArea::Jump))) {}

    // The order matters: the runtime is constructed before the mesh is registered and destroyed
    // after the instance has gone.
    Engine::Runtime _runtime;
    Engine::NavMeshDataInstance _ground;
};

TEST_F(NavMeshTest, CompletePathGoesRoundTheHole) {
    NavMeshPath path;
    // An empty filter stands for the default agent type with no restriction that matters here.
    // Start and target lie on opposite sides of the hole, so the direct line is blocked.
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 2}, {8, 0, 2}, {}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.Corners();
    ASSERT_GE(corners.size(), 4u);  // start, two corners of the passage, end
    EXPECT_LT(HorizontalDistance(corners.front(), {2, 0, 2}), 0.05f);
    EXPECT_LT(HorizontalDistance(corners.back(), {8, 0, 2}), 0.05f);
    ExpectAroundTheHole(corners);
    // Round the end of the hole (z 8 plus the agent's radius) and back: far longer than the 6 straight.
    EXPECT_GT(PathLength(corners), 15.0f);
    // The turns lie near (3.5, 8.5) and (6.5, 8.5), so the route measures about 6.7 + 3 + 6.7 =
    // 16.4 units.
    EXPECT_LT(PathLength(corners), 18.0f);
}

TEST_F(NavMeshTest, UnreachableTargetGivesAPartialPathToTheNearestReachablePoint) {
    NavMeshPath path;
    // The call returns true for a partial path too. Only the status tells a caller that the target
    // itself was not reached.
    ASSERT_TRUE(NavMesh::CalculatePath({8, 0, 2}, {15, 0, 2}, {}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    const Vector3 end = path.Corners().back();
    EXPECT_NEAR(end.x, 9.5f, 0.2f);  // the floor's edge facing the island
    // The end stays near the target's z of 2; a point further along the same edge would not be the
    // nearest one.
    EXPECT_LT(end.z, 5.0f);
}

TEST_F(NavMeshTest, InvalidPaths) {
    struct Case {
        const char* name;
        Vector3 from;
        Vector3 to;
        NavMeshQueryFilter filter;
    };
    // Each row fails for one reason of its own. The last has both ends on the island, so
    // reachability is not the problem: the mask leaves out the Jump area under the start.
    const std::vector<Case> cases = {
        {"start in the hole", {5, 0, 2}, {8, 0, 2}, {}},
        {"start high above the floor", {2, 6, 2}, {8, 0, 2}, {}},
        {"agent type without a mesh", {2, 0, 2}, {8, 0, 2}, {NavMeshQueryFilter::AllAreas, 7}},
        {"area of the start not in the mask", {15, 0, 2}, {16, 0, 2}, {WalkableMask, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshPath path;
        EXPECT_FALSE(NavMesh::CalculatePath(c.from, c.to, c.filter, path));
        EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
        // A refused query still leaves the path readable: invalid status and no corners.
        EXPECT_TRUE(path.Corners().empty());
    }
}

TEST_F(NavMeshTest, PathReusedForANewQueryHoldsOnlyTheNewCorners) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 2}, {8, 0, 2}, {}, path));
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {2, 0, 1}, {}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // The first query gives at least four corners and the second, a straight walk, gives two. If
    // corners were appended, the count would be six or more.
    EXPECT_EQ(path.Corners().size(), 2u);
}

TEST_F(NavMeshTest, SamplingFindsTheNearestPointWithinTheRadiusOnTheMaskedAreas) {
    struct Case {
        const char* name;
        Vector3 from;
        float radius;
        NavMeshQueryFilter filter;
        bool hit;
        Vector3 expected;
        int mask;
    };
    // In the hole at x 4.2 the mesh edges are at 3.5 and 6.5, which is 0.7 and 2.3 away. Both are
    // within 3.6, so the row checks that the nearer one wins. At x 5 both are 1.5 away and a
    // radius of 1 finds nothing. The radius also counts height: 4 above the floor is beyond 3.6.
    const std::vector<Case> cases = {
        {"on the floor", {2, 0.3f, 2}, 1, {WalkableMask, 0}, true, {2, 0, 2}, WalkableMask},
        {"in the hole: the nearer edge", {4.2f, 0, 2}, 3.6f, {}, true, {3.5f, 0, 2}, WalkableMask},
        {"in the hole, radius too small", {5, 0, 2}, 1, {}, false, {}, 0},
        {"island with its area", {15, 0, 2}, 1, {JumpMask, 0}, true, {15, 0, 2}, JumpMask},
        {"island outside the mask", {15, 0, 2}, 1, {WalkableMask, 0}, false, {}, 0},
        {"above the floor beyond the radius", {2, 4, 2}, 3.6f, {}, false, {}, 0},
        {"agent type without a mesh", {2, 0, 2}, 1, {NavMeshQueryFilter::AllAreas, 7}, false, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.from, hit, c.radius, c.filter), c.hit);
        EXPECT_EQ(hit.hit, c.hit);
        // After a miss only the flag is checked, so the expected position and mask in those rows
        // are fillers.
        if (!c.hit) continue;
        EXPECT_LT(HorizontalDistance(hit.position, c.expected), 0.15f);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
        // The distance is measured in all three dimensions: from 0.3 above the floor it is about
        // 0.3, although the horizontal offset is almost nothing.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.from, hit.position), 1e-4f);
        // The mask reports the area that was hit and not the filter passed in. The hole row
        // searches all areas and still gets the Walkable bit alone.
        EXPECT_EQ(hit.mask, c.mask);
    }
}

TEST_F(NavMeshTest, TheClosestEdgeIsTheNearestBoundaryOfTheMeshAroundThePoint) {
    struct Case {
        const char* name;
        Vector3 from;
        NavMeshQueryFilter filter;
        bool hit;
        Vector3 expected;
    };
    // The boundary is that of the mesh, half a unit inside the geometry. From (5, 9) in the
    // passage the hole's end is at z 8.5, only 0.5 away. No search radius is passed, so a point
    // off the mesh simply gives no hit.
    const std::vector<Case> cases = {
        {"near the south side", {2, 0, 1.5f}, {}, true, {2, 0, 0.5f}},
        {"beside the hole", {3, 0, 4}, {}, true, {3.5f, 0, 4}},
        {"in the passage: the hole's far end", {5, 0, 9}, {}, true, {5, 0, 8.5f}},
        {"off the mesh", {30, 0, 30}, {}, false, {}},
        {"agent type without a mesh", {2, 0, 2}, {NavMeshQueryFilter::AllAreas, 7}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::FindClosestEdge(c.from, hit, c.filter), c.hit);
        EXPECT_EQ(hit.hit, c.hit);
        if (!c.hit) continue;
        EXPECT_LT(HorizontalDistance(hit.position, c.expected), 0.15f) << hit.position;
        // Compared horizontally, unlike the sampling test, so a small height difference between
        // the point and the mesh does not count.
        EXPECT_NEAR(hit.distance, HorizontalDistance(c.from, hit.position), 0.05f);
    }
}

TEST_F(NavMeshTest, RemovedMeshFindsNothingAndANewerOneOfTheTypeWins) {
    NavMeshHit hit;
    {
        // A second ground for the same agent type, shifted far away, replaces the first while it lives.
        auto shifted = TestSupport::GridGround({{100, 100, 104, 104}}, {});
        Engine::NavMeshDataInstance newer = NavMesh::AddNavMeshData(shifted);
        // The newer mesh hides the older one completely. The two are not merged, so a point on the
        // first ground is no longer found.
        EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 2}, hit, 1, {}));
        EXPECT_TRUE(NavMesh::SamplePosition({102, 0, 102}, hit, 1, {}));
    }
    // Leaving the scope destroyed the newer instance, which took its mesh away, and lookups fall
    // back to the first ground.
    EXPECT_TRUE(NavMesh::SamplePosition({2, 0, 2}, hit, 1, {}));
    // Removal also makes the handle invalid. The fixture later destroys this same instance, so
    // destroying one that was already removed has to work.
    _ground.Remove();
    EXPECT_FALSE(_ground.Valid());
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 2}, hit, 1, {}));
}

TEST(NavMeshBuildTest, GeometryWithoutAWalkableSurfaceIsRefused) {
    // Three kinds of unusable input follow: no geometry at all, geometry whose only area is not
    // walkable, and an index that points past the vertices. Each is reported by an exception and
    // not by an invalid handle.
    Engine::NavMeshBuildSource empty;
    EXPECT_THROW(NavMesh::AddNavMeshData(empty), std::runtime_error);
    auto wall = TestSupport::GridGround({{0, 0, 4, 4}}, {}, {NavMeshArea::NotWalkable});
    EXPECT_THROW(NavMesh::AddNavMeshData(wall), std::runtime_error);
    auto broken = TestSupport::GridGround({{0, 0, 1, 1}}, {});
    broken.indices[0] = 99;
    EXPECT_THROW(NavMesh::AddNavMeshData(broken), std::runtime_error);
}

TEST(NavMeshBuildTest, SceneMeshesAreTakenWherePlaced) {
    Engine::Runtime runtime;
    // A 1 x 1 plane, scaled to 6 x 6 and moved; a second plane of another area on top of the same source.
    Engine::Mesh plane("plane");
    plane.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    // Wound so that the cross product of each triangle's edges points up: for 0, 3, 2 it is (0, 1,
    // 0). The winding is what makes the plane a floor here and not a ceiling.
    plane.SetTriangles({0, 3, 2, 0, 2, 1});
    auto* floor = Engine::GameObject::Create("floor")->GetTransform();
    floor->SetPosition({50, 2, 50});
    floor->SetLocalScale({6, 1, 6});
    auto* ledge = Engine::GameObject::Create("ledge")->GetTransform();
    ledge->SetPosition({70, 0, 50});
    ledge->SetLocalScale({4, 1, 4});
    Engine::NavMeshBuildSource source = TestSupport::GridGround({{0, 0, 2, 2}}, {});
    source.areas.clear();  // the grid's triangles walkable by default
    source.Add(plane, *floor);
    source.Add(plane, *ledge, NavMeshArea::Jump);
    // The grid's area entries were cleared above, so Add must first fill in an entry for each
    // earlier triangle. Without that, the areas of the planes would be matched with the wrong
    // triangles.
    ASSERT_EQ(source.areas.size(), source.indices.size() / 3);
    auto mesh = NavMesh::AddNavMeshData(source);

    NavMeshHit hit;
    // Scale and position put the floor at 50 to 56 in x and z at height 2, so this is its centre.
    // The ledge covers 70 to 74 in x and 50 to 54 in z, which makes (72, 52) its centre.
    ASSERT_TRUE(NavMesh::SamplePosition({53, 2, 53}, hit, 0.5f, {WalkableMask, 0}));
    EXPECT_NEAR(hit.position.y, 2.0f, 0.15f);
    EXPECT_TRUE(NavMesh::SamplePosition({1, 0, 1}, hit, 0.5f, {WalkableMask, 0}));
    // The same point is asked for twice with different masks, which shows that the ledge kept the
    // area given to Add.
    EXPECT_FALSE(NavMesh::SamplePosition({72, 0, 52}, hit, 0.5f, {WalkableMask, 0}));
    EXPECT_TRUE(NavMesh::SamplePosition({72, 0, 52}, hit, 0.5f, {JumpMask, 0}));
}

class NavMeshAgentTest : public NavMeshTest {
protected:
    // The position is set before the agent is added, so the component never sees the object at the
    // origin. The tests run one frame before they ask the agent where it stands.
    Engine::NavMeshAgent* Agent(Vector3 position) {
        auto* go = Engine::GameObject::Create("walker");
        go->GetTransform()->SetPosition(position);
        return go->AddComponent<Engine::NavMeshAgent>();
    }
    // Fixed steps of a thirtieth of a second, so 30 frames make one simulated second whatever the
    // machine's speed.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _runtime.Step(1.0f / 30.0f);
    }
};

TEST_F(NavMeshAgentTest, WalksRoundTheHoleAndStopsWithinItsStoppingDistance) {
    auto* agent = Agent({2, 0, 2});
    agent->SetStoppingDistance(0.5f);
    Frames(1);
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({8, 0, 2}));
    // The path is worked out inside SetDestination: status and remaining distance can be read at
    // once, without another frame.
    EXPECT_FALSE(agent->PathPending());
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
    const float total = agent->RemainingDistance();
    EXPECT_GT(total, 15.0f);

    std::vector<Vector3> trail{agent->GetTransform()->Position()};
    float previous = total;
    // At most ten simulated seconds; the loop normally ends sooner, when the velocity drops to
    // zero.
    for (int frame = 0; frame < 30 * 10; ++frame) {
        Frames(1);
        trail.push_back(agent->GetTransform()->Position());
        // Remaining distance has to be measured along the path. On the first leg the straight line
        // to the target grows from 6 to about 7.9, which would break this check.
        EXPECT_LE(agent->RemainingDistance(), previous + 1e-4f);
        previous = agent->RemainingDistance();
        EXPECT_LE(agent->Velocity().Magnitude(), 3.5f + 1e-3f);
        if (agent->Velocity().SqrMagnitude() == 0) break;
    }
    ExpectAroundTheHole(trail);
    EXPECT_NEAR(agent->RemainingDistance(), 0.5f, 1e-3f);
    EXPECT_NEAR(HorizontalDistance(agent->GetTransform()->Position(), {8, 0, 2}), 0.5f, 0.05f);
    // About 5 s at 3.5 units per second for the 17 or so units.
    EXPECT_GT(trail.size(), 120u);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathAndGoesOnWhenResumed) {
    auto* agent = Agent({2, 0, 2});
    Frames(1);
    ASSERT_TRUE(agent->SetDestination({2, 0, 8}));
    Frames(10);
    const Vector3 halted = agent->GetTransform()->Position();
    const float remaining = agent->RemainingDistance();
    // Ten frames at no more than 3.5 units per second cover at most about 1.2 of the 6 units.
    EXPECT_GT(remaining, 3.0f);
    agent->SetIsStopped(true);
    Frames(10);
    // Compared exactly: a stopped agent must not drift at all, while its path and remaining
    // distance stay as they were.
    EXPECT_EQ(agent->GetTransform()->Position(), halted);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), remaining);
    agent->SetIsStopped(false);
    // Two seconds allow up to 7 units, more than the distance left, so the agent has time to
    // arrive.
    Frames(60);
    EXPECT_LT(HorizontalDistance(agent->GetTransform()->Position(), {2, 0, 8}), 0.01f);
}

TEST_F(NavMeshAgentTest, OffTheMeshOrTowardsNowhereGetsNoPath) {
    // The nearest mesh edge is 1.5 away, and an agent that far off is not pulled onto the mesh.
    auto* inHole = Agent({5, 0, 2});
    Frames(1);
    EXPECT_FALSE(inHole->IsOnNavMesh());
    EXPECT_FALSE(inHole->SetDestination({8, 0, 2}));
    EXPECT_FALSE(inHole->HasPath());
    EXPECT_EQ(inHole->PathStatus(), NavMeshPathStatus::PathInvalid);

    auto* walker = Agent({8, 0, 2});
    Frames(1);
    // As with CalculatePath, a partial path counts as success here and shows only in the status.
    ASSERT_TRUE(walker->SetDestination({15, 0, 2}));
    EXPECT_EQ(walker->PathStatus(), NavMeshPathStatus::PathPartial);
    // Disabling takes the agent off the mesh at once, without waiting for a frame.
    walker->SetEnabled(false);
    EXPECT_FALSE(walker->IsOnNavMesh());
}

TEST_F(NavMeshAgentTest, WarpPutsTheAgentOnTheMeshAndDropsItsPath) {
    auto* agent = Agent({2, 0, 2});
    Frames(1);
    ASSERT_TRUE(agent->SetDestination({8, 0, 2}));
    // The target is one unit above the floor, and the agent is still put on the mesh below it. The
    // old path began somewhere else, so it cannot be kept.
    ASSERT_TRUE(agent->Warp({8, 1, 3}));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_LT(HorizontalDistance(agent->GetTransform()->Position(), {8, 0, 3}), 0.05f);
    EXPECT_FALSE(agent->Warp({30, 0, 30}));  // nowhere near the mesh
}

}  // namespace
