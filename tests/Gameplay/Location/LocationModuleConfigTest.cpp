// The location module configuration: reading, lookups and the editor validation of the actor types.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Engine/AssetData.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/JsonData.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"

namespace LocationTests {
namespace {

using namespace Gameplay::Location::Configuration;

// Reads a config from JSON text the way the loader does. The cast gives null when Read returns
// another kind of config, so the tests assert on the result before using it. The JSON document is
// a local that is gone when this returns, while the tests go on reading the config, so the config
// must not refer back into it.
std::shared_ptr<LocationModuleConfig> Parse(const std::string& text) {
    nlohmann::json doc;
    // The name passed with the text is what a read error quotes as its source; the music provider
    // test looks for it in the exception message.
    return std::dynamic_pointer_cast<LocationModuleConfig>(
        LocationModuleConfig::Read(Engine::JsonNode::Parse(text, "location_module.json", doc)));
}

// Captures the engine log for each test, because failed lookups are told apart by what they log as
// well as by their null result. The default sink is off meanwhile, so expected errors do not reach
// the normal output.
class LocationModuleConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        log = std::make_unique<Engine::CapturingLogSink>();
    }
    void TearDown() override {
        // Undoes SetUp in reverse order, so the capturing sink is gone before the default one is
        // back for later tests.
        log.reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }
    std::unique_ptr<Engine::CapturingLogSink> log;
};

// Covers three rules of reading: the first record of a repeated id wins, a missing key takes its
// default, and numbers become enum values. For example, s1 appears twice and yields scenes a and
// b, not "second", and locationType 3 reads as Destroyable.
TEST_F(LocationModuleConfigTest, ReadsRecordsWithTheirDefaultsAndLooksThemUp) {
    const auto config = Parse(R"({"type": "LocationModuleConfig", "bloodMinimumForRestart": 4,
        "locationScenes": [{"id": "s1", "locationScenes": ["a", "b"], "locationTriggersKey": "t", "musicId": 52},
                           {"id": "s1", "locationScenes": ["second"]}],
        "locationConfigs": [{"id": "l1", "locationSceneId": "s1", "locationType": 3, "completeMode": 2,
                             "customizationStage": 2, "levelUpOnComplete": true},
                            {"id": "l2", "locationCompleteScreenId": ""}],
        "preInitializationObjects": [{"initializationType": 1, "key": "fx", "count": 3}]})");
    // Fatal, since everything below dereferences the config.
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->BloodMinimumForRestart(), 4);
    const auto scene = config->LocationSceneById("s1", true);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->LocationScenes(), (std::vector<std::string>{"a", "b"})) << "the first of an id";
    EXPECT_EQ(scene->MusicId(), MusicId::Pursuit);
    // The record names no music provider, so this is the default kind; the musicId alone does not
    // choose it.
    EXPECT_EQ(scene->musicProvider, LocationSceneConfig::MusicProviderKind::Predefined);
    const auto l1 = config->LocationConfigById("l1", true);
    ASSERT_NE(l1, nullptr);
    EXPECT_EQ(l1->LocationType(), LocationConfig::LocationAccessType::Destroyable);
    EXPECT_EQ(l1->CompleteMode(), LocationConfig::LocationCompleteMode::OnCompleteTutorialDungeon);
    EXPECT_EQ(l1->CustomizationStage(), CustomizationStage::Sect);
    EXPECT_TRUE(l1->LevelUpOnComplete());
    // l1 gives neither screen id, so both come from the defaults. The default stands in only for
    // an absent key; l2 below has the key and keeps what it says.
    EXPECT_EQ(l1->LocationCompleteScreenId(), "LocationGeneralCompletePopupView");
    EXPECT_EQ(l1->LocationIncompleteScreenId(), "LocationGeneralIncompletePopupView");
    EXPECT_TRUE(l1->IsRivuruvSenseEnabled());
    EXPECT_FALSE(l1->SpawnEnableSupported());
    EXPECT_EQ(config->LocationConfigById("l2", true)->LocationCompleteScreenId(), "");
    ASSERT_EQ(config->PreInitializationObjects().size(), 1u);
    EXPECT_EQ(config->PreInitializationObjects()[0].count, 3);
    // Taken before any failing lookup, because the sink counts over the whole test: it proves that
    // reading and successful lookups log no error, even with the second argument true.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    // The second argument decides only whether a miss is logged; the result is null both ways. The
    // quiet miss comes first, while the error count is still zero, so that the count can show its
    // silence.
    EXPECT_EQ(config->LocationConfigById("none", false), nullptr);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(config->LocationConfigById("none", true), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Could not find location config with id: none"));
    EXPECT_EQ(config->LocationSceneById("none", true), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Could not find location scene with id: none"));
}

// The data holds one example of each rule: ghoul is a repeated id, v_ghoul has its visual on only
// one of two types, v_dup has two different visuals, v_missing has none and v_bad has a malformed
// key.
TEST_F(LocationModuleConfigTest, ActorTypeLookupsAndValidation) {
    const auto config = Parse(R"({"type": "LocationModuleConfig", "actorTypeGroups": [
        {"name": "enemies", "m_actorTypes": [
            {"id": "ghoul", "type": 3, "visualId": "v_ghoul"},
            {"id": "wraith", "type": 3, "visualId": "v_ghoul", "visual": "0123456789abcdef0123456789abcdef"},
            {"id": "ghoul", "type": 3, "visualId": "v_dup", "visual": "0123456789abcdef0123456789abcdef"}]},
        {"name": "items", "m_actorTypes": [
            {"id": "herb", "type": 1, "visualId": "v_dup", "visual": "fedcba9876543210fedcba9876543210"},
            {"id": "relic", "type": 1, "visualId": "v_missing"},
            {"id": "bad", "type": 1, "visualId": "v_bad", "visual": "not a key"}]}]})");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->ActorTypeById("wraith")->Id(), "wraith");
    // Unlike the location lookups, these take no flag: a miss returns null and logs an error.
    EXPECT_EQ(config->ActorTypeById("nobody"), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "ActorType not found id: nobody"));
    // The first ghoul matches this visual id but has no visual, so the search goes on to wraith
    // and returns its key.
    const auto visual = config->ActorVisualById("v_ghoul");
    ASSERT_NE(visual, nullptr) << "a type without a visual is skipped";
    EXPECT_EQ(visual->RuntimeKey(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(config->ActorVisualById("v_missing"), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "ActorType not found visualId: v_missing"));

    // Validate writes its findings to the report, and the checks below read them from there, not
    // from the log.
    Utils::Extensions::ValidationReport report;
    config->Validate(report);
    std::vector<std::string> messages;
    for (const auto& item : report.items) messages.push_back(item.message);
    // Messages name a type as group.id. The duplicate visual id is reported on herb, the later of
    // the two types; the earlier one, with a different key, is the second ghoul in another group,
    // so the check spans groups.
    const std::vector<std::string> expected = {
        "ActorType enemies.ghoul id is duplicated",
        "ActorType items.herb visualId v_dup is duplicated",
    };
    // Each message is searched for by itself, so neither the order of the findings nor additional
    // ones matter here.
    for (const auto& m : expected)
        EXPECT_NE(std::find(messages.begin(), messages.end(), m), messages.end()) << m;
    EXPECT_NE(
        std::find(messages.begin(), messages.end(), "ActorType items.relic visualId v_missing not found"),
        messages.end());
    // The first ghoul has no visual of its own, yet is not at fault: a visual id counts as missing
    // only if no type with that id has a visual, as with relic.
    EXPECT_EQ(
        std::find(messages.begin(), messages.end(), "ActorType enemies.ghoul visualId v_ghoul not found"),
        messages.end())
        << "another type supplies the visual";
    // Only the start of the message is compared: rfind with position 0 can match nowhere else. The
    // rest of the text is left open.
    const bool badReported = std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
        return m.rfind("SpriteAssetReferenceById AssetReference error: ", 0) == 0;
    });
    EXPECT_TRUE(badReported);
}

TEST_F(LocationModuleConfigTest, AnActorTypeDerivesItsVisualMarkerAndPlacementFromItsKindAndFlags) {
    // Every type has the same visual, marker and flags; only the kind and the two switches differ.
    const auto config = Parse(R"({"type": "LocationModuleConfig", "actorTypeGroups": [{"name": "g",
        "m_actorTypes": [
            {"id": "statue", "type": 0, "visualId": "v", "visual": "0123456789abcdef0123456789abcdef",
             "mapVisual": true, "mapVisualId": "m"},
            {"id": "chest", "type": 1, "visualId": "v", "visual": "0123456789abcdef0123456789abcdef",
             "mapVisual": true, "mapVisualId": "m", "placeOnNavmesh": true},
            {"id": "peasant", "type": 2, "visualId": "v", "visual": "0123456789abcdef0123456789abcdef",
             "mapVisual": true, "mapVisualId": "m", "placeOnNavmesh": true},
            {"id": "ghoul", "type": 3, "visualId": "v", "visual": "0123456789abcdef0123456789abcdef",
             "mapVisual": false, "mapVisualId": "m", "isUnique": true},
            {"id": "lever", "type": 4, "visualId": "v", "visual": "0123456789abcdef0123456789abcdef",
             "mapVisual": true, "mapVisualId": "m", "assetLink": false, "visibleOnHidden": true}]}],
        "impacts": [{"id": "fire", "type": 1, "value": 7, "property": 2, "initial": 0.5, "period": 2}]})");
    ASSERT_NE(config, nullptr);
    // One row of expected getter results for a type. The Available columns tell whether a setting
    // applies to the kind at all, which is separate from the value the setting has.
    struct Case {
        const char* id;
        bool defined;
        const char* visualId;
        bool hasVisual;
        const char* mapVisualId;
        bool placeOnNavmeshAvailable;
        bool mapVisualAvailable;
        bool mapVisualIdAvailable;
    };
    // Statue, kind 0, is undefined and uses its own id as visual id in place of "v". Ghoul may
    // have a map visual but its switch is off, so its marker id comes back empty despite the "m"
    // in the data. Lever has assetLink off and so yields no visual, though a key is given; its
    // marker id stays "m" even though its kind offers no map visual.
    const Case cases[] = {
        {"statue", false, "statue", true, "m", false, false, false},
        {"chest", true, "v", true, "m", false, true, true},
        {"peasant", true, "v", true, "m", true, true, true},
        {"ghoul", true, "v", true, "", false, true, false},
        {"lever", true, "v", false, "m", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto type = config->ActorTypeById(c.id);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->IsConfigTypeDefined(), c.defined);
        EXPECT_EQ(type->VisualId(), c.visualId);
        // Only presence is compared, as the types with a visual all have the same key.
        EXPECT_EQ(type->Visual() != nullptr, c.hasVisual);
        EXPECT_EQ(type->MapVisualId(), c.mapVisualId);
        EXPECT_EQ(type->PlaceOnNavmeshAvailable(), c.placeOnNavmeshAvailable);
        EXPECT_EQ(type->MapVisualAvailable(), c.mapVisualAvailable);
        EXPECT_EQ(type->MapVisualIdAvailable(), c.mapVisualIdAvailable);
    }
    // The flag is returned as read, even where it does not apply: chest says true here although
    // PlaceOnNavmeshAvailable is false for its kind.
    EXPECT_TRUE(config->ActorTypeById("chest")->PlaceOnNavmesh());
    EXPECT_FALSE(config->ActorTypeById("statue")->PlaceOnNavmesh());
    EXPECT_TRUE(config->ActorTypeById("ghoul")->IsUnique());
    EXPECT_TRUE(config->ActorTypeById("lever")->VisibleOnHidden());
    EXPECT_FALSE(config->ActorTypeById("chest")->VisibleOnHidden());
    // The visual lookup goes by the derived visual id: the first kind with "v", the kind-less type by its id.
    EXPECT_EQ(config->ActorVisualById("v"), config->ActorTypeById("chest")->Visual());
    // Statue comes first in the list with "v" in its data, but is found only under its derived id;
    // that is why the lookup of "v" passes it over and ends at chest.
    EXPECT_EQ(config->ActorVisualById("statue"), config->ActorTypeById("statue")->Visual());

    ASSERT_EQ(config->Impacts().size(), 1u);
    const auto& fire = config->Impacts()[0];
    EXPECT_EQ(fire.Id, "fire");
    // Enums are cast to int so that they compare directly with the numbers in the JSON.
    EXPECT_EQ(static_cast<int>(fire.Type), 1);
    EXPECT_EQ(fire.Value, 7);
    EXPECT_EQ(static_cast<int>(fire.Property), 2);
    EXPECT_FLOAT_EQ(fire.Initial, 0.5f);
    EXPECT_FLOAT_EQ(fire.Period, 2.0f);
}

// Runs against the default global config instead of inline text, so a change to the shipped data
// can fail it. It follows location1 to its scene, then requires a resolvable scene for each
// location and an empty validation report.
TEST_F(LocationModuleConfigTest, TheCheckedInWorldHasTheStoryLocationWithItsScenes) {
    const auto global = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault();
    const auto config = global->GetConfigOfType<LocationModuleConfig>();
    ASSERT_NE(config, nullptr);
    const auto story = config->LocationConfigById("location1", true);
    ASSERT_NE(story, nullptr);
    const auto scene = config->LocationSceneById(story->LocationSceneId(), true);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->LocationScenes().empty());
    EXPECT_FALSE(scene->LocationTriggersKey().empty());
    // The quiet lookup is enough here, because the failed expectation itself names the location.
    for (const auto& location : config->LocationConfigs())
        EXPECT_NE(config->LocationSceneById(location->LocationSceneId(), false), nullptr) << location->Id();
    Utils::Extensions::ValidationReport report;
    config->Validate(report);
    EXPECT_TRUE(report.items.empty());
}

// The provider is given by name and maps to a kind. An unknown name must make the whole read throw
// instead of falling back to the default that an absent key gets.
TEST_F(LocationModuleConfigTest, ASceneNamesItsMusicProviderByKind) {
    const auto config = Parse(R"({"type": "LocationModuleConfig", "locationScenes": [
        {"id": "coven", "musicProvider": "SectMusicProvider"},
        {"id": "crypt", "musicProvider": "PredefinedMusicProvider", "musicId": 52}]})");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->LocationSceneById("coven", true)->musicProvider,
              LocationSceneConfig::MusicProviderKind::Sect);
    EXPECT_EQ(config->LocationSceneById("crypt", true)->musicProvider,
              LocationSceneConfig::MusicProviderKind::Predefined);
    // Parse has to throw here; its result is not needed. If it returns normally, the next
    // statement records the failure.
    try {
        Parse(
            R"({"type": "LocationModuleConfig", "locationScenes": [{"id": "x", "musicProvider": "Radio"}]})");
        ADD_FAILURE() << "an unknown provider must not read";
    } catch (const std::exception& e) {
        // The message must name both the bad value and the source document, so that whoever edits
        // the data can find the entry. Substrings are compared, leaving the rest of the wording
        // free.
        EXPECT_NE(std::string(e.what()).find("unknown music provider \"Radio\""), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("location_module.json"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace LocationTests
