// The built-in locations of the online rooms: each room's scene holds the same spawn points as the room's
// server record in the checked-in configuration root, inside the room's bounds, and the location module
// leads from the location id to that scene and its triggers object.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
#include "Gameplay/Location/PointOfInterest/LocationSpawnPointsContainer.h"
#include "Gameplay/LocationWorld/Doubles/BuiltInLocationFiles.h"
#include "Gameplay/LocationWorld/LocationWorld.h"

namespace CoreTests {
namespace {

using Gameplay::Location::World::LocationWorld;

// Ties together the names one room goes by: the location id for the module, the static id for the
// server record, the scene to load and the key of the triggers object. A new room needs all four,
// and both tests then cover it.
struct RoomLocationCase {
    const char* locationId;
    const char* roomStaticId;
    const char* scene;
    const char* triggersFactory;
};

const RoomLocationCase RoomLocations[] = {
    {"location_arena", "room_arena", LocationWorld::ArenaMainScene, LocationWorld::ArenaTriggersFactory},
    {"location_koven", "room_sect", LocationWorld::KovenMainScene, LocationWorld::KovenTriggersFactory},
};

// Degrees as the same direction in [0, 360).
float Direction(float degrees) {
    // fmod keeps the sign of its first argument, so negative angles need the extra turn: -90 stays
    // -90 and becomes 270, while 450 gives 90 and 360 gives 0.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// Registers the built-in locations on top of the engine fixture. Teardown runs in reverse,
// clearing the addressables before the engine goes, so no registered scene or factory carries over
// to the next test.
class RoomLocationsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LocationWorld::Register();
    }
    void TearDown() override {
        Engine::Addressables::AddressableAssets::Reset();
        EngineFixture::TearDown();
    }
};

// Scene and server record are written separately but must agree, so the points are compared pair
// by pair. Both lists must have the same order as well as the same contents.
TEST_F(RoomLocationsTest, EachRoomSceneHasTheSpawnPointsOfItsServerRecordInsideItsBounds) {
    const auto root = CheckedInRoot();
    for (const auto& room : RoomLocations) {
        SCOPED_TRACE(room.locationId);
        const GameShared::Config::RoomConfig* config = nullptr;
        // The pointer refers to an element inside root.Rooms, so root has to stay alive and
        // unchanged while config is in use. It stays null when no record has the id, which the
        // next check turns into a fatal failure.
        for (const auto& candidate : root.Rooms)
            if (candidate.StaticId.Str() == room.roomStaticId) config = &candidate;
        ASSERT_NE(config, nullptr) << "no room record " << room.roomStaticId;

        Engine::SceneManager::LoadScene(room.scene);
        // Runs a frame after the load, before the scene's objects are searched.
        Frames(1);
        const auto containers = Engine::Object::FindObjectsOfType<
            Gameplay::Location::PointOfInterest::LocationSpawnPointsContainer>();
        // Exactly one container is allowed: with none front() would be invalid, and with two it
        // would be unclear which one holds the room's points.
        ASSERT_EQ(containers.size(), 1u);
        const auto points = containers.front()->RoomSpawnPoints();
        ASSERT_EQ(points.size(), config->SpawnPoints.size());
        // Two empty lists would pass the size check and leave the loop with nothing to compare.
        ASSERT_FALSE(points.empty());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& scene = points[i];
            const auto& server = config->SpawnPoints[i];
            EXPECT_NEAR(scene.Position.X, server.Position.X, 1e-4f) << "point " << i;
            EXPECT_NEAR(scene.Position.Y, server.Position.Y, 1e-4f) << "point " << i;
            EXPECT_NEAR(scene.Position.Z, server.Position.Z, 1e-4f) << "point " << i;
            // Directions are wrapped first, so a scene value of -90 matches a server value of 270.
            EXPECT_NEAR(Direction(scene.ViewDirection), Direction(server.ViewDirection), 1e-2f)
                << "point " << i;
            // Takes the three axes in turn, each with its lower and upper bound. A point exactly
            // on a bound counts as inside.
            for (const auto& [value, low, high] :
                 {std::tuple{server.Position.X, config->BoundsMin.X, config->BoundsMax.X},
                  std::tuple{server.Position.Y, config->BoundsMin.Y, config->BoundsMax.Y},
                  std::tuple{server.Position.Z, config->BoundsMin.Z, config->BoundsMax.Z}}) {
                EXPECT_GE(value, low) << "point " << i;
                EXPECT_LE(value, high) << "point " << i;
            }
        }
        EXPECT_GT(config->TickPerSecond, 0);
    }
}

// Follows the chain the module describes, from location id to scene and triggers key, then to the
// asset reference, and finally makes the object to see that it belongs to the location it started
// from.
TEST_F(RoomLocationsTest, TheLocationModuleLeadsFromEachRoomLocationToItsSceneAndTriggers) {
    const auto module = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault()
                            ->GetConfigOfType<Gameplay::Location::Configuration::LocationModuleConfig>();
    ASSERT_NE(module, nullptr);
    for (const auto& room : RoomLocations) {
        SCOPED_TRACE(room.locationId);
        // When the module lacks the location or its scene, this returns an empty record and has
        // already added a failure; the checks below then fail as well.
        const auto location = ModuleLocationOf(*module, room.locationId);
        // Comparing with a one-element list also requires that the location has no further scenes.
        EXPECT_EQ(location.scenes, std::vector<std::string>{room.scene});
        EXPECT_EQ(location.triggersKey, room.triggersFactory);
        EXPECT_TRUE(Engine::Addressables::AddressableAssets::Contains(room.scene));

        // The triggers object is made from the asset reference that the module files under that key.
        ASSERT_FALSE(location.triggersReference.empty());
        auto made = Engine::Addressables::AddressableAssets::InstantiateAsync(location.triggersReference,
                                                                              nullptr, false);
        // Instantiation is asynchronous, so frames are run for it to finish, and the result is
        // read only once IsDone holds.
        Frames(2);
        ASSERT_TRUE(made.IsDone());
        auto* object = made.Result();
        ASSERT_NE(object, nullptr);
        const auto* triggers = object->GetComponent<Gameplay::Location::World::LocationTriggers>();
        ASSERT_NE(triggers, nullptr);
        // Having a triggers component is not enough: its location id shows that the reference did
        // not lead to the other room's object.
        EXPECT_EQ(triggers->locationId, room.locationId);
    }
}

}  // namespace
}  // namespace CoreTests
