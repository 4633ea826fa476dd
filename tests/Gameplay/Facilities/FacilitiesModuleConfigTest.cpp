// The lair's look configuration: lookups by id and level, the editor's checks, the level colours and the
// reader of "facilities_module.json".

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/JsonData.h"
#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Lair/LairFacilityStatic.h"
#include "Network/GameShared/Static/Lair/LairZoneStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/ConfigRootJson.h"

namespace LairTests {
namespace {

using namespace Gameplay::Facilities::Configs;
using Utils::ValueChangers::ColorsPreset;

// Each call makes a separate sprite with no name set. The tests need it to be non-null, since
// validation reports a null icon.
std::shared_ptr<Engine::Addressables::Sprite> Icon() {
    return std::make_shared<Engine::Addressables::Sprite>();
}

// Builds a facility that passes validation when its id does. Level icons are the id plus a number
// from 1, so Facility("altar", 2) gets "altar1" and "altar2". An empty id still yields the icon
// "1", which keeps a test of the id from also raising a level icon error. The loop reads
// facility._id because id has been moved from by then.
LairFacilityVisualConfig Facility(std::string id, std::size_t levels, std::string name = "") {
    LairFacilityVisualConfig facility;
    facility._id = std::move(id);
    facility._name = std::move(name);
    facility._icon = Icon();
    for (std::size_t i = 1; i <= levels; ++i)
        facility._levels.push_back({facility._id + std::to_string(i), {}});
    return facility;
}

// The name is derived from the id, as in "facility/crypt". Validation quotes the name, not the id,
// as the icon part of its message when the icon is null.
LairZoneVisualConfig Zone(std::string id, std::vector<LairFacilityVisualConfig> facilities) {
    LairZoneVisualConfig zone;
    zone._id = std::move(id);
    zone._name = "facility/" + zone._id;
    zone._icon = Icon();
    zone._facilities = std::move(facilities);
    return zone;
}

// Returns the messages in the order Validate reported them, so callers can compare whole lists. An
// item that is not an Error fails the test, but its message is still collected.
std::vector<std::string> Errors(const FacilitiesModuleConfig& config) {
    Utils::Extensions::ValidationReport report;
    config.Validate(report);
    std::vector<std::string> messages;
    for (const auto& item : report.items) {
        EXPECT_EQ(item.resultType, Utils::Extensions::ValidationResultType::Error) << item.message;
        messages.push_back(item.message);
    }
    return messages;
}

class FacilitiesModuleConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        log = std::make_unique<Engine::CapturingLogSink>();
        // "altar" stands in both zones, which makes the search order visible. "well" is only in
        // the second zone and has three levels, one more than there are colour presets.
        config._zones = {Zone("crypt", {Facility("altar", 2), Facility("coffin", 1)}),
                         Zone("yard", {Facility("well", 3), Facility("altar", 4)})};
        // Entry 0 serves level 1 and entry 1 serves level 2. They are separate objects, so
        // comparing pointers tells which one a lookup returned.
        config._levelColorPresets = {std::make_shared<ColorsPreset>(), std::make_shared<ColorsPreset>()};
    }
    // The default sink switch outlives the fixture, so it is turned back on for the tests that
    // follow.
    void TearDown() override {
        log.reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }

    FacilitiesModuleConfig config;
    std::unique_ptr<Engine::CapturingLogSink> log;
};

TEST_F(FacilitiesModuleConfigTest, ZonesAndFacilitiesAreFoundByIdAndMissesAreLogged) {
    // Lookups return pointers into the config's own vectors, not copies. Reassigning or growing
    // _zones would leave such pointers dangling.
    EXPECT_EQ(config.GetZone("yard"), &config._zones[1]);
    EXPECT_EQ(config.GetZone("crypt")->GetFacility("coffin"), &config._zones[0]._facilities[1]);
    // Successful lookups log nothing. The exact list compared below relies on the log still being
    // empty here.
    EXPECT_EQ(log->Lines(Engine::LogType::Error).size(), 0u);

    EXPECT_EQ(config.GetFacility("altar"), &config._zones[0]._facilities[0]) << "the first zone wins";
    // The search goes zone by zone: "crypt" misses and logs one line, then "yard" has the
    // facility. A successful search can therefore still leave an error in the log.
    EXPECT_EQ(config.GetFacility("well"), &config._zones[1]._facilities[0]);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"LairFacilityVisualConfig not found well"}))
        << "the zone that misses logs its own line";

    EXPECT_EQ(config.GetZone("Yard"), nullptr) << "ids compare exactly";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "LairZoneVisualConfig not found Yard"));
    EXPECT_EQ(config.GetZone("yard")->GetFacility("coffin"), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "LairFacilityVisualConfig not found coffin"));

    // The log keeps growing through the test, so the count is taken first. For "gate" the three
    // new lines are the miss in "crypt", the miss in "yard" and the config's own.
    const auto before = log->Lines(Engine::LogType::Error).size();
    EXPECT_EQ(config.GetFacility("gate"), nullptr);
    EXPECT_EQ(log->Lines(Engine::LogType::Error).size(), before + 3) << "one line per zone and the last one";
}

TEST_F(FacilitiesModuleConfigTest, LevelsAndLevelColoursAreLookedUpFromOne) {
    const auto& well = config._zones[1]._facilities[0];
    // Level n sits at index n - 1: level 1 is entry 0 and level 3 is entry 2. Zero, negative
    // numbers and 4, one past the end, give null and log the number asked for.
    const std::vector<std::pair<int, const LairFacilityLevelVisualConfig*>> levels = {
        {1, &well._levels[0]}, {3, &well._levels[2]}, {0, nullptr}, {4, nullptr}, {-1, nullptr}};
    for (const auto& [number, expected] : levels) {
        EXPECT_EQ(well.GetLevel(number), expected) << number;
        if (!expected) {
            EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                                      "LairFacilityLevelVisualConfig not found " + std::to_string(number)));
        }
    }
    // With two presets, 3 is the first number out of range. A hit must be the very same shared
    // object, not an equal one.
    const std::vector<std::pair<int, std::shared_ptr<const ColorsPreset>>> colours = {
        {1, config._levelColorPresets[0]}, {2, config._levelColorPresets[1]}, {0, nullptr}, {3, nullptr}};
    for (const auto& [number, expected] : colours) {
        EXPECT_EQ(config.GetLevelColor(number), expected) << number;
        if (!expected) {
            EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                                      "LairLevelColorConfig not found " + std::to_string(number)));
        }
    }
}

TEST_F(FacilitiesModuleConfigTest, ValidationReportsEachFaultyEntryAndGoesOn) {
    EXPECT_EQ(Errors(config), std::vector<std::string>{}) << "lower case, digits and underscores pass";

    FacilitiesModuleConfig faulty;
    // "fang_2" draws no format error, which shows that a digit and an underscore are accepted. It
    // keeps the icon "fang_21" on its first level, so only the second level is reported.
    auto noIcon = Facility("fang_2", 2, "facility/fang");
    noIcon._icon = nullptr;
    noIcon._levels[1]._icon = "";
    // The space makes the zone's id malformed. Both facilities have icons and named levels, so
    // each yields a single message about its id.
    auto blankZone = Zone("old yard", {Facility("", 1), Facility("Well", 1)});
    blankZone._icon = nullptr;
    blankZone._name = "facility/old";
    faulty._zones = {Zone("", {}), Zone("Crypt", {noIcon}), blankZone};
    // The order is part of the check: a zone's id, then its icon, then its facilities, with a
    // facility's icon before its levels. An empty id gives only the "is empty" message, not a
    // format one as well, and a bad zone id does not stop its facilities from being checked.
    EXPECT_EQ(Errors(faulty), (std::vector<std::string>{
                                  "LairZoneVisualConfig id is empty",
                                  "LairZoneVisualConfig Crypt id format incorrect",
                                  "LairFacilityVisualConfig fang_2 icon facility/fang is null",
                                  "LairFacilityLevelConfig fang_2 level icon is null or empty",
                                  "LairZoneVisualConfig old yard id format incorrect",
                                  "LairZoneVisualConfig old yard icon facility/old is null",
                                  "LairFacilityVisualConfig id is empty",
                                  "LairFacilityVisualConfig Well id format incorrect",
                              }));
}

TEST_F(FacilitiesModuleConfigTest, LevelColoursAreTakenFromThePerLevelPresets) {
    // This config is assembled by hand, so the colours have to be applied explicitly; Read does
    // that itself.
    config.ApplyLevelColors();
    const auto& well = config._zones[1]._facilities[0];
    EXPECT_EQ(well._levels[0].ColorsPreset(), config._levelColorPresets[0]);
    EXPECT_EQ(well._levels[1].ColorsPreset(), config._levelColorPresets[1]);
    // A level without a preset is left null and logged, and the remaining facilities are still
    // served.
    EXPECT_EQ(well._levels[2].ColorsPreset(), nullptr) << "no preset for level 3";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "LairLevelColorConfig not found 3"));
    // Level numbers restart in each facility, so the first level of "coffin" shares its preset
    // with the first level of "well".
    EXPECT_EQ(config._zones[0]._facilities[1]._levels[0].ColorsPreset(), config._levelColorPresets[0]);
}

// Gives null if Read returns something other than a FacilitiesModuleConfig. The JSON document dies
// when this returns, so the config must not keep references into it.
std::shared_ptr<FacilitiesModuleConfig> Parse(const std::string& text) {
    nlohmann::json doc;
    return std::dynamic_pointer_cast<FacilitiesModuleConfig>(
        FacilitiesModuleConfig::Read(Engine::JsonNode::Parse(text, "facilities_module.json", doc)));
}

TEST_F(FacilitiesModuleConfigTest, TheReaderTakesZonesFacilitiesLevelsAndColours) {
    // Several fields are left out to exercise the defaults: "coffin" has no icon, "yard" has
    // nothing but an id, and the first colour has three numbers instead of four.
    const auto read = Parse(R"({"type": "FacilitiesModuleConfig",
        "zones": [
          {"id": "crypt", "name": "facility/zone_crypt", "icon": "zone_crypt", "facilities": [
            {"id": "altar", "name": "facility/altar", "icon": "altar",
             "levels": [{"icon": "altar_1"}, {"icon": "altar_2"}]},
            {"id": "coffin", "name": "facility/coffin", "levels": [{"icon": ""}]}]},
          {"id": "yard"}],
        "levelColorPresets": [
          [{"id": "background", "color": [1, 0.5, 0.25]}, {"id": "frame", "color": [0, 0, 0, 0.5]}],
          [{"id": "background", "color": [0.1, 0.2, 0.3, 0.4]}]]})");
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Zones().size(), 2u);
    const auto& crypt = read->Zones()[0];
    EXPECT_EQ(crypt.Id(), "crypt");
    EXPECT_EQ(crypt.Name(), "facility/zone_crypt");
    ASSERT_NE(crypt.Icon(), nullptr);
    EXPECT_EQ(crypt.Icon()->Name(), "zone_crypt");
    ASSERT_EQ(crypt.Facilities().size(), 2u);
    const auto& altar = crypt.Facilities()[0];
    EXPECT_EQ(altar.Name(), "facility/altar");
    EXPECT_EQ(altar.Icon()->Name(), "altar");
    ASSERT_EQ(altar.Levels().size(), 2u);
    EXPECT_EQ(altar.GetLevel(2)->Icon(), "altar_2");
    EXPECT_EQ(crypt.Facilities()[1].Icon(), nullptr) << "no icon named";
    EXPECT_TRUE(read->Zones()[1].Facilities().empty());

    ASSERT_EQ(read->_levelColorPresets.size(), 2u);
    const auto* background = read->GetLevelColor(1)->GetConfig("background");
    ASSERT_NE(background, nullptr);
    const Engine::Color colour = background->GetValue();
    EXPECT_FLOAT_EQ(colour.g, 0.5f);
    EXPECT_FLOAT_EQ(colour.a, 1.0f) << "three parts are opaque";
    EXPECT_FLOAT_EQ(read->GetLevelColor(1)->GetConfig("frame")->GetValue().a, 0.5f);
    EXPECT_FLOAT_EQ(read->GetLevelColor(2)->GetConfig("background")->GetValue().b, 0.3f);
    // Nothing here calls ApplyLevelColors, so the presets must already have been handed out during
    // Read.
    EXPECT_EQ(altar.GetLevel(1)->ColorsPreset(), read->GetLevelColor(1)) << "applied when read";
    EXPECT_EQ(altar.GetLevel(2)->ColorsPreset(), read->GetLevelColor(2));

    // Reading accepts incomplete entries; Validate is what reports them. The name of "yard" is
    // empty, hence the two spaces in its message.
    EXPECT_EQ(Errors(*read), (std::vector<std::string>{
                                 "LairFacilityVisualConfig coffin icon facility/coffin is null",
                                 "LairFacilityLevelConfig coffin level icon is null or empty",
                                 "LairZoneVisualConfig yard icon  is null",
                             }));
}

TEST_F(FacilitiesModuleConfigTest, AMalformedColourNamesItsPlace) {
    // A colour takes three or four numbers, so two, five and a plain string are all refused.
    for (const std::string colour : {"[1, 2]", "[1, 2, 3, 4, 5]", R"("red")"}) {
        try {
            Parse(R"({"levelColorPresets": [[{"id": "background", "color": )" + colour + "}]]}");
            // Reached only when Parse did not throw. The failure is recorded and the loop goes on
            // to the next colour.
            ADD_FAILURE() << colour << " was read";
        } catch (const Engine::DataFileError& error) {
            // The search is case-sensitive, so "levelColorPresets" in the message would not
            // satisfy it; the "color" key itself has to be named.
            EXPECT_NE(std::string(error.what()).find("color"), std::string::npos) << error.what();
        }
    }
}

TEST_F(FacilitiesModuleConfigTest, TheShippedConfigurationDescribesEveryStaticZoneFacilityAndLevel) {
    const auto global = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault();
    const auto shipped = global->GetConfigOfType<FacilitiesModuleConfig>();
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->Name(), "facilities_module");
    EXPECT_EQ(Errors(*shipped), std::vector<std::string>{});

    // Binary mode keeps the compressed bytes from being altered by newline translation.
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4"),
                     std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    GameShared::Config::SharedConfigRoot root;
    ASSERT_TRUE(GameShared::Config::SharedConfigRootResult(true, bytes, 0).TryParseConfig(root));
    GameShared::Static::Statics statics;
    statics.Initialize(std::move(root));
    const auto& zones = statics.GetAll<GameShared::Static::Lair::LairZoneStatic>();
    const auto& facilities = statics.GetAll<GameShared::Static::Lair::LairFacilityStatic>();
    // With no zones the loop below would pass without checking anything.
    ASSERT_FALSE(zones.empty()) << "the checked-in root has a lair";
    for (const auto& zone : zones) EXPECT_NE(shipped->GetZone(zone->StaticId), nullptr) << zone->StaticId;
    for (const auto& facility : facilities) {
        SCOPED_TRACE(facility->StaticId);
        // Looks under the zone the static data names. The config-wide GetFacility would also
        // accept a facility placed in a different zone.
        const auto* zone = shipped->GetZone(facility->LairZone.StaticId);
        const auto* look = zone ? zone->GetFacility(facility->StaticId) : nullptr;
        ASSERT_NE(look, nullptr) << "under its own zone";
        for (const auto& level : facility->Levels) {
            // The static level's own number is used, not its position in the list, and must lie
            // between 1 and the number of levels in the look.
            const auto* levelLook = look->GetLevel(level.Level);
            ASSERT_NE(levelLook, nullptr) << level.Level;
            EXPECT_NE(levelLook->ColorsPreset(), nullptr) << level.Level;
        }
    }
    // Missed lookups log a "not found" line, so this covers every lookup made since SetUp,
    // including any whose result was not compared above.
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "not found"));
}

}  // namespace
}  // namespace LairTests
