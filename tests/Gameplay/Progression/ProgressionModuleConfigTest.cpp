/*
 * Checks the table of player titles by level: the lookup, the validation of its levels and its
 * loading from JSON. The first two tests build the table in memory, while the last writes two
 * files and goes through the global configuration loader.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Gameplay/Progression/ProgressionModuleConfig.h"
#include "Support/TempDir.h"

namespace ProgressionTests {
namespace {

using Gameplay::Progression::ProgressionData;
using Gameplay::Progression::ProgressionModuleConfig;
using Utils::Extensions::ValidationResultType;

ProgressionModuleConfig Titles(std::vector<ProgressionData> entries) {
    ProgressionModuleConfig config;
    config.progressionData = std::move(entries);
    return config;
}

TEST(ProgressionModuleConfigTest, ALevelGivesItsFirstEntryAndAMissingLevelNone) {
    // Level 2 appears twice and level 3 not at all, so the lookup must return the earlier title
    // for 2 and null for 3. Callers have to test the pointer.
    const auto config = Titles({{1, "title/fledgling"}, {2, "title/hunter"}, {2, "title/duplicate"}});
    ASSERT_NE(config.GetProgressionData(2), nullptr);
    EXPECT_EQ(config.GetProgressionData(2)->PlayerTitle, "title/hunter");
    EXPECT_EQ(config.GetProgressionData(3), nullptr);
    EXPECT_EQ(Titles({}).GetProgressionData(1), nullptr);
}

TEST(ProgressionModuleConfigTest, ValidationReportsEachLevelBelowOne) {
    // Levels 0 and -3 break the minimum of 1, and the valid entry between them adds no item. The
    // report therefore holds two errors, in table order.
    auto config = Titles({{0, "title/zero"}, {1, "title/one"}, {-3, "title/negative"}});
    config.SetName("progression_module");
    Utils::Extensions::ValidationReport report;
    config.Validate(report);
    ASSERT_EQ(report.items.size(), 2u);
    EXPECT_EQ(report.items[0].message, "ProgressionData 0 < 1");
    EXPECT_EQ(report.items[0].resultType, ValidationResultType::Error);
    EXPECT_EQ(report.items[0].selectionObject, "progression_module");
    EXPECT_EQ(report.items[1].message, "ProgressionData -3 < 1");

    Utils::Extensions::ValidationReport clean;
    Titles({{1, "title/one"}}).Validate(clean);
    EXPECT_TRUE(clean.items.empty());
}

TEST(ProgressionModuleConfigTest, TheTableIsReadWithTheGlobalConfiguration) {
    TestSupport::TempDir dir;
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete on disk before Load reads them.
    std::ofstream(dir.Path() / "global.json") << R"({"moduleConfigs": ["progression.json"]})";
    std::ofstream(dir.Path() / "progression.json")
        << R"({"type": "ProgressionModuleConfig", "progressionData": [
                {"PlayerLevel": 1, "PlayerTitle": "title/fledgling"},
                {"PlayerLevel": 2, "PlayerTitle": "title/hunter"}]})";
    const auto global = Core::Data::GlobalConfig::GlobalConfigLoader::Load(dir.Path() / "global.json");
    const auto config = global->GetConfigOfType<ProgressionModuleConfig>();
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->progressionData.size(), 2u);
    ASSERT_NE(config->GetProgressionData(2), nullptr);
    EXPECT_EQ(config->GetProgressionData(2)->PlayerTitle, "title/hunter");
    // The JSON gives no name, so the expected one matches the file name without its extension.
    EXPECT_EQ(config->Name(), "progression");
}

}  // namespace
}  // namespace ProgressionTests
