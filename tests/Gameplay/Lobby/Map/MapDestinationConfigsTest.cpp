/*
 * Checks how the JSON of the map module becomes destination records. The text is parsed to a node,
 * the node is read into a module, and the module lists its records in the order of the text. The
 * "type" of an entry decides which record class is built, and that class decides which of the
 * other fields count. An entry whose type is unknown or absent makes the whole read throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "Engine/JsonData.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinationConfigs.h"
#include "Gameplay/Lobby/Map/MapModuleConfig.h"

namespace GameplayTests {
namespace {

using namespace Gameplay::Lobby::Map::Destinations;
using Gameplay::Lobby::Map::MapModuleConfig;

// `doc` lives only as long as this call, while the module is used afterwards, so a record must not
// keep references into the parsed JSON. The cast gives null if the reader returns some other type,
// which is why the first test checks the pointer before using it.
std::shared_ptr<MapModuleConfig> ReadModule(const std::string& text) {
    nlohmann::json doc;
    const auto node = Engine::JsonNode::Parse(text, "map_module.json", doc);
    return std::dynamic_pointer_cast<MapModuleConfig>(MapModuleConfig::Read(node));
}

TEST(MapDestinationConfigsTest, TheModuleReadsEachDestinationAsTheRecordItsTypeNames) {
    // One entry for each of the eight types. The last one carries an icon and a scene key with the
    // value "ignored", which must not show up in its record; the second location of the group has
    // only its id, so the other fields there may be left out.
    const auto module = ReadModule(R"({"destinations": [
        {"type": "LocationDestinationConfig", "id": "story1", "name": "story1_name",
         "descriptionLocked": "story1_locked", "descriptionComplete": "story1_complete", "icon": "story1_icon",
         "drawSects": true, "drawClans": false, "drawBuildings": true, "locationSceneKey": "location1",
         "completeAvailable": true},
        {"type": "LocationsGroupDestinationConfig", "id": "group",
         "locations": [{"locationId": "a", "icon": "a_icon", "name": "a_name"}, {"locationId": "b"}]},
        {"type": "LocationsVariableGroupDestinationConfig", "id": "variable",
         "locations": [{"subLocation": {"locationId": "one"}, "variableId": "choice", "variableValue": 1}],
         "defaultLocation": {"locationId": "fallback", "name": "fallback_name"}},
        {"type": "TutorialDungeonDestinationConfig", "id": "tutorial", "locationSceneKey": "tutorial_loc"},
        {"type": "EventLocationDestinationConfig", "id": "event", "locationSceneKey": "event1", "fromDungeon": true},
        {"type": "TemporaryLocationDestinationConfig", "id": "temporary", "locationSceneKey": "tmp"},
        {"type": "FakeDestinationConfig", "id": "fake"},
        {"type": "DungeonDestinationConfig", "id": "dungeon", "name": "dungeon_name", "icon": "ignored",
         "locationSceneKey": "ignored"}
    ]})");
    ASSERT_NE(module, nullptr);
    const auto& records = module->Destinations();
    // Stops the test when the count is wrong, because the code below indexes both the records and
    // the eight-entry array of names.
    ASSERT_EQ(records.size(), 8u);
    // In the same order as the entries above, since the two are compared index by index.
    const char* types[] = {"LocationDestinationConfig",
                           "LocationsGroupDestinationConfig",
                           "LocationsVariableGroupDestinationConfig",
                           "TutorialDungeonDestinationConfig",
                           "EventLocationDestinationConfig",
                           "TemporaryLocationDestinationConfig",
                           "FakeDestinationConfig",
                           "DungeonDestinationConfig"};
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i]->TypeName(), types[i]);

    const auto story = std::dynamic_pointer_cast<const LocationDestinationConfig>(records[0]);
    // An ASSERT and not an EXPECT: going on with a null pointer would crash the test instead of
    // failing it.
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Id(), "story1");
    EXPECT_EQ(story->Name(), "story1_name");
    EXPECT_EQ(story->DescriptionLocked(), "story1_locked");
    EXPECT_EQ(story->DescriptionComplete(), "story1_complete");
    EXPECT_EQ(story->Icon(), "story1_icon");
    EXPECT_TRUE(story->DrawSects());
    // The clans flag is the false one between two true ones, so a reader that mixed it up with a
    // neighbour would fail here.
    EXPECT_FALSE(story->DrawClans());
    EXPECT_TRUE(story->DrawBuildings());
    EXPECT_EQ(story->LocationSceneKey(), "location1");
    EXPECT_TRUE(story->CompleteAvailable());

    const auto group = std::dynamic_pointer_cast<const LocationsGroupDestinationConfig>(records[1]);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->locations.size(), 2u);
    EXPECT_EQ(group->locations[0].icon, "a_icon");
    EXPECT_EQ(group->locations[1].locationId, "b");
    // The group reports its own scene key as unused; the places it covers are named by the
    // locationId of its entries.
    EXPECT_FALSE(group->usedlocationSceneKey());

    const auto variable =
        std::dynamic_pointer_cast<const LocationsVariableGroupDestinationConfig>(records[2]);
    ASSERT_NE(variable, nullptr);
    ASSERT_EQ(variable->locations.size(), 1u);
    // The place is nested one level deeper here than in the plain group: the entry pairs a
    // subLocation with the variable and the value that belong to it.
    EXPECT_EQ(variable->locations[0].subLocation.locationId, "one");
    EXPECT_EQ(variable->locations[0].variableId, "choice");
    EXPECT_EQ(variable->locations[0].variableValue, 1);
    EXPECT_EQ(variable->defaultLocation.name, "fallback_name");
    // As with the group's scene key, the record itself reports that its own name is not used; the
    // entry above gives it none, and only the default location has one.
    EXPECT_FALSE(variable->usedName());

    // The cast is needed because the flag is read through the event record class; index 4 is the
    // event entry in the text.
    EXPECT_TRUE(std::dynamic_pointer_cast<const EventLocationDestinationConfig>(records[4])->FromDungeon());
    const auto dungeon = records[7];
    // The name is taken over, while the icon and the scene key stay empty although the text
    // supplies both.
    EXPECT_EQ(dungeon->Name(), "dungeon_name");
    EXPECT_EQ(dungeon->Icon(), "") << "a dungeon point has no picture";
    EXPECT_EQ(dungeon->LocationSceneKey(), "");
}

TEST(MapDestinationConfigsTest, ARecordOfAnUnknownOrMissingTypeIsRefused) {
    // The first text names a type that does not exist, the second has no type. Both must throw, so
    // a faulty entry is not silently dropped from the map.
    for (const char* text : {R"({"destinations": [{"type": "StoryConfig", "id": "x"}]})",
                             R"({"destinations": [{"id": "x"}]})"}) {
        EXPECT_THROW(ReadModule(text), std::invalid_argument) << text;
    }
    // A missing list is no error, unlike a faulty entry: it gives a module without destinations.
    EXPECT_TRUE(ReadModule("{}")->Destinations().empty());
}

}  // namespace
}  // namespace GameplayTests
