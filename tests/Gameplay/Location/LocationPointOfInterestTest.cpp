// The points of interest of a location: the components that register while enabled with the point of the
// navigation mesh near them, and the manager's snapshot of them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Clipboard.h"
#include "Engine/GameObject.h"
#include "Engine/NavMesh.h"
#include "Engine/Object.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/PointOfInterest/LocationSpawnPointsContainer.h"
#include "Support/TestNavMesh.h"

namespace LocationTests {
namespace {

using POI = Gameplay::Location::PointOfInterest::LocationPointOfInterest;
using Engine::Vector3;

// Points register with the manager as they are switched on, so a test builds each one through Make
// and reads the result through Listed.
class LocationPointOfInterestTest : public CoreTests::EngineFixture {
protected:
    // A point made inactive, given the manager, then switched on as a scene would.
    POI* Make(Vector3 at, bool withManager = true) {
        auto* object = Engine::GameObject::Create("Poi");
        // Switched off before the component is added, so that its enabling waits for the manager.
        // Enabled without one, the point would stay out of the list.
        object->SetActive(false);
        object->GetTransform()->SetPosition(at);
        auto* point = object->AddComponent<POI>();
        if (withManager) point->locationManager = manager;
        object->SetActive(true);
        return point;
    }
    // A copy of the list as it is now, so a caller can loop over it while points come and go.
    std::vector<POI*> Listed() { return *manager->PointsOfInterest(); }

    std::shared_ptr<Gameplay::Location::LocationManager> manager = LocationTests::BareManager();
};

TEST_F(LocationPointOfInterestTest, APointRegistersWhileEnabledWithTheNavMeshPointNearIt) {
    // The walkable floor over x 0..10, z 0..10.
    auto mesh = Engine::NavMesh::AddNavMeshData(TestSupport::GridGround({{0, 0, 10, 10}}, {}), {});
    struct Case {
        const char* name;
        Vector3 at;
        bool found;
    };
    // The floor ends at x = 10, so x = 12.5 lies 2.5 outside it and still finds a point. (30, 0,
    // 30) is 20 past the edge on both axes, about 28 away, and finds none.
    for (const auto& c : {Case{"above the floor", {5, 2, 5}, true}, Case{"beside it", {12.5f, 0, 5}, true},
                          Case{"far from it", {30, 0, 30}, false}}) {
        SCOPED_TRACE(c.name);
        auto* point = Make(c.at);
        ASSERT_EQ(point->NavMeshPoint.has_value(), c.found);
        if (c.found) {
            EXPECT_LE(std::abs(point->NavMeshPoint->y), 0.3f);
            // Only the distance on the ground counts, so both heights are set to 0. The first case
            // hangs 2 above the floor, which the check on y above already covers.
            EXPECT_LE(
                (Vector3{point->NavMeshPoint->x, 0, point->NavMeshPoint->z} - Vector3{c.at.x, 0, c.at.z})
                    .Magnitude(),
                POI::NavMeshSampleDistance);
        }
        EXPECT_EQ(Listed().back(), point) << "registered with or without a navigation point";
    }
    ASSERT_EQ(Listed().size(), 3u);

    // Off: unregistered; on again: registered again, last; destroyed: gone.
    auto* first = Listed()[0];
    // Switching off the object and disabling the component are separate ways out of the list, and
    // both are tried. The order goes from 1, 2, 3 to 2, 3 and then to 2, 3, 1.
    first->GetGameObject()->SetActive(false);
    EXPECT_EQ(Listed().size(), 2u);
    first->GetGameObject()->SetActive(true);
    EXPECT_EQ(Listed().back(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Listed().size(), 2u);
    // Registered again first, so that destroying takes the list from 3 to 2.
    first->SetEnabled(true);
    Engine::Object::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(Listed().size(), 2u);
    // Compares addresses only, since the destroyed point must not be read.
    for (auto* point : Listed()) EXPECT_NE(point, first);

    // Without a manager and without gameplay services nothing registers.
    Make({5, 0, 5}, false);
    EXPECT_EQ(Listed().size(), 2u);
}

TEST_F(LocationPointOfInterestTest, TheManagerKeepsOneSnapshotUntilThePointsChange) {
    auto* a = Make({1, 0, 1}, false);
    auto* b = Make({2, 0, 2}, false);
    // Both points were made without a manager, so these calls alone fill the list. The second
    // registration of a adds no entry and leaves it first.
    manager->RegisterPOI(a);
    manager->RegisterPOI(b);
    manager->RegisterPOI(a);
    const auto snapshot = manager->PointsOfInterest();
    ASSERT_EQ(snapshot->size(), 2u);
    EXPECT_EQ((*snapshot)[0], a);
    // Compares the snapshots themselves and not their contents: with no change in between, the
    // same one is handed out again.
    EXPECT_EQ(manager->PointsOfInterest(), snapshot);
    manager->UnregisterPOI(Make({3, 0, 3}, false));
    EXPECT_EQ(manager->PointsOfInterest(), snapshot) << "an unknown point changes nothing";
    manager->UnregisterPOI(a);
    manager->UnregisterPOI(b);
    EXPECT_NE(manager->PointsOfInterest(), snapshot);
    EXPECT_TRUE(manager->PointsOfInterest()->empty());
}

TEST_F(LocationPointOfInterestTest, TheSpawnPointsAreCopiedAsRoomSpawnPointsWithTheirYaw) {
    // The clipboard is shared by the whole process, so it is emptied here and again at the end.
    Engine::Clipboard::Reset();
    auto* container = Engine::GameObject::Create("Spawns")
                          ->AddComponent<Gameplay::Location::PointOfInterest::LocationSpawnPointsContainer>();
    struct Point {
        Vector3 position;
        Vector3 euler;
        float yaw;
    };
    // The third point is also pitched by 10 degrees, which must not show in its view direction of
    // 45. A yaw of 270 stays 270 and does not become -90.
    const Point points[] = {
        {{1, 0, 2}, {0, 90, 0}, 90}, {{-3.5f, 1, 0}, {0, 270, 0}, 270}, {{0, 0, 0}, {10, 45, 0}, 45}};
    for (const auto& point : points) {
        auto* object = Engine::GameObject::Create("Spawn", container->GetTransform());
        object->GetTransform()->SetPosition(point.position);
        object->GetTransform()->SetEulerAngles(point.euler);
        container->_points.emplace_back(object->GetTransform());
    }
    // A point removed from the scene is left out.
    auto* gone = Engine::GameObject::Create("Gone");
    // The container now holds four entries, the last one for a destroyed object, and three are
    // copied.
    container->_points.emplace_back(gone->GetTransform());
    Engine::Object::DestroyImmediate(gone);

    container->CopyRoomSpawnPoints();
    EXPECT_TRUE(log->Contains("Copied to clipboard"));
    const auto copied = nlohmann::json::parse(Engine::Clipboard::Text());
    ASSERT_EQ(copied.size(), 3u);
    // The copies keep the order of the container's points.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(copied[i]["Position"]["X"].get<float>(), points[i].position.x, 1e-4f);
        EXPECT_NEAR(copied[i]["Position"]["Y"].get<float>(), points[i].position.y, 1e-4f);
        EXPECT_NEAR(copied[i]["Position"]["Z"].get<float>(), points[i].position.z, 1e-4f);
        EXPECT_NEAR(copied[i]["ViewDirection"].get<float>(), points[i].yaw, 1e-3f);
    }
    Engine::Clipboard::Reset();
}

}  // namespace
}  // namespace LocationTests
