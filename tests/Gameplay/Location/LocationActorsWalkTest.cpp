// The walk over a location's placed actors, over the checked-in world's story location.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Gameplay/Location/LocationActorsWalk.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/ConfigRootJson.h"
#include "Tasks/Scheduler.h"

namespace LocationTests {
namespace {

using namespace Gameplay::Location;
using GameShared::Location::Data::LocationEntityDto;
using GameShared::Location::Data::LocationProgressDto;

class LocationActorsWalkTest : public ::testing::Test {
protected:
    // Loads the real configuration for every test. The result is checked with EXPECT because a
    // fatal ASSERT cannot be used in a constructor.
    LocationActorsWalkTest() {
        std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4"),
                         std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        GameShared::Config::SharedConfigRoot root;
        EXPECT_TRUE(GameShared::Config::SharedConfigRootResult(true, bytes, 0).TryParseConfig(root));
        statics.Initialize(std::move(root));
    }
    // The main scheduler is shared by the whole process, so it is reset on both sides of a test to
    // keep leftover work from running in the next one.
    void SetUp() override { Tasks::Scheduler::Main().Reset(); }
    void TearDown() override { Tasks::Scheduler::Main().Reset(); }

    GameShared::Static::Statics statics;
    std::vector<std::string> seen;
    // Notes each visit as group number, colon and id, with a plus when a progress entity came
    // along, for example "0:crypt_ghoul_1+".
    LocationActorCallback record = [this](const LocationActorPlacement& actor,
                                          const std::optional<LocationEntityDto>& entity) {
        seen.push_back(std::to_string(static_cast<int>(actor.Group)) + ":" + actor.Id + (entity ? "+" : ""));
    };
};

TEST_F(LocationActorsWalkTest, GroupsInFixedOrderWithTheProgressEntityOfTheSameId) {
    const auto crypt = statics.Get<GameShared::Static::Location::LocationStatic>("crypt");
    ExecuteForLocation(*crypt, std::nullopt, record);
    EXPECT_EQ(seen, (std::vector<std::string>{"0:crypt_ghoul_1", "1:crypt_peasant_1", "2:crypt_herb_1",
                                              "3:crypt_altar", "4:crypt_coffin_1"}));
    seen.clear();
    LocationProgressDto progress;
    LocationEntityDto ghoul;
    ghoul.Id = "crypt_ghoul_1";
    // The altar belongs to group 3 but is put among the victims, so a lookup by id alone would
    // wrongly find it.
    LocationEntityDto wrongGroup;
    wrongGroup.Id = "crypt_altar";
    progress.Enemies.push_back(ghoul);
    progress.Victims.push_back(wrongGroup);
    ExecuteForLocation(*crypt, progress, record);
    EXPECT_EQ(seen[0], "0:crypt_ghoul_1+");
    EXPECT_EQ(seen[3], "3:crypt_altar") << "an entity counts only in its own group";
}

TEST_F(LocationActorsWalkTest, TheAsynchronousWalkWaitsAFrameAfterEachGroup) {
    const auto story = statics.Get<GameShared::Static::Location::LocationStatic>("location1");
    Tasks::FrameTimes times;
    auto walk = ExecuteForLocationAsync(*story, std::nullopt, record);
    int frames = 0;
    // The limit of 20 ends the loop if the walk never completes; the frame count below would then
    // fail instead of the test hanging.
    while (!walk.IsCompleted() && frames < 20) {
        ++frames;
        times.frameCount = frames;
        times.time += 0.01;
        Tasks::Scheduler::Main().RunUpdatePass(times);
    }
    // Five groups give five waits. Groups 2 and 4 have no actor in this location, as the list
    // below shows, and still cost a frame each.
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(seen, (std::vector<std::string>{"0:location1_hunter_1", "1:location1_peasant_1",
                                              "3:location1_exit", "3:location1_player", "3:location1_elder_1",
                                              "3:location1_lair_coffin"}));
}

}  // namespace
}  // namespace LocationTests
