/*
 * Checks that GlobalConfigLoader turns a global JSON file and the build data and module files it
 * names into one GlobalConfig, and that a bad file gives an exact message. The tests write small
 * files into a temporary directory, load global.json from there and compare what comes back.
 * Another test loads the shipped assets through LoadDefault, and the last one checks the ids of
 * global variables without any file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Engine/AssetData.h"
#include "Gameplay/Interfaces/GameplayModuleConfig.h"
#include "Gameplay/Leaderboards/LeaderboardsModuleConfig.h"
#include "Gameplay/Lobby/Navigation/LobbyModuleConfig.h"
#include "Gameplay/Progression/Quest/QuestsModuleConfig.h"
#include "Support/TempDir.h"

namespace CoreTests {
namespace {

using Core::Data::GlobalConfig::GlobalConfig;
using Core::Data::GlobalConfig::GlobalConfigLoader;
using Gameplay::GameplayFlow::GameplayModuleConfig;
namespace fs = std::filesystem;

// Owns a temporary directory for its test. The files written there refer to each other by bare
// file name.
class GlobalConfigLoaderTest : public ::testing::Test {
protected:
    // Opening the stream discards earlier content, so a name can be written again with new text.
    // The temporary stream is closed at the end of the statement, which makes the file complete
    // before it is loaded.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir.Path() / name, std::ios::binary) << text;
    }
    // Turns the expected exception into text that can be compared. Another exception type is not
    // caught and fails the test, and the text for a load that succeeds matches none of the
    // expected messages.
    std::string ErrorOfLoad() {
        try {
            GlobalConfigLoader::Load(dir.Path() / "global.json");
        } catch (const Engine::DataFileError& e) {
            return e.what();
        }
        return "no error";
    }
    TestSupport::TempDir dir;
};

TEST_F(GlobalConfigLoaderTest, TheGlobalFileBringsTheBuildDataModulesAndDialogOptions) {
    Write("global.json", R"({"buildData": "build.json", "moduleConfigs": ["gameplay.json"],
                             "dialogsViewOptions": {"CharsPerSecond": 60}})");
    Write("build.json", R"({"buildNumber": 412, "useLocalAddressablesConfig": true,
                            "clientConfigAddressables": {"RemoteUrl": "local://bundles"}})");
    // The "type" field selects the class of the module configuration, which is later looked up by
    // that class and not by file name.
    Write("gameplay.json", R"({"type": "GameplayModuleConfig", "url": "https://docs.example/gameplay",
                               "showMissionCompleted": false, "supportedLanguages": ["English", "Russian"]})");
    const auto config = GlobalConfigLoader::Load(dir.Path() / "global.json");
    EXPECT_EQ(config->BuildNumber(), 412);
    EXPECT_TRUE(config->GetBuildData().UseLocalAddressablesConfig());
    EXPECT_EQ(config->GetBuildData().ClientConfigAddressables().RemoteUrl, "local://bundles");
    auto gameplay = config->GetConfigOfType<GameplayModuleConfig>();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->supportedLanguages, (std::vector<std::string>{"English", "Russian"}));
    EXPECT_FALSE(gameplay->ShowMissionCompleted());
    EXPECT_EQ(gameplay->Url(), "https://docs.example/gameplay");
    const auto options = config->ClientConfigDialogsViewOptions();
    EXPECT_EQ(options.CharsPerSecond, 60.0f);
    EXPECT_EQ(options.PauseAfterPunctuation, 0.15f) << "unset options keep the asset's defaults";
}

TEST_F(GlobalConfigLoaderTest, AnEmptyAssetHasTheDefaults) {
    Write("global.json", "{}");
    const auto config = GlobalConfigLoader::Load(dir.Path() / "global.json");
    EXPECT_EQ(config->BuildNumber(), -1);
    EXPECT_TRUE(config->ModuleConfigs().empty());
    // This one is constructed directly, so the defaults belong to GlobalConfig itself and do not
    // depend on the loader.
    const auto options = GlobalConfig().ClientConfigDialogsViewOptions();
    EXPECT_EQ(options.BlockSkipAnimationTime, 0.5f);
    EXPECT_EQ(options.CharsPerSecond, 45.0f);
    EXPECT_EQ(options.PauseAfterPunctuation, 0.15f);
    EXPECT_EQ(options.AnswersDelayBeforeShow, 0.5f);
    EXPECT_EQ(options.AnswersFadeInDuration, 0.5f);
}

TEST_F(GlobalConfigLoaderTest, ABadFileIsAnErrorThatNamesTheFileAndTheField) {
    const std::string module = (dir.Path() / "m.json").string();
    const std::string build = (dir.Path() / "b.json").string();
    // The messages have the form file, field, reason. The file is the one at fault: a wrong list
    // type in global.json names global.json, a bad language names m.json. A list element is given
    // with its index, as in supportedLanguages[0].
    const struct {
        const char* global;
        const char* other;
        std::string message;
    } cases[] = {
        {R"({"moduleConfigs": ["m.json"]})", R"({"type": "NoSuchModuleConfig"})",
         module + ": type: unknown module configuration type 'NoSuchModuleConfig'"},
        {R"({"moduleConfigs": ["m.json"]})", R"({"url": "x"})", module + ": type: missing"},
        {R"({"moduleConfigs": ["m.json"]})", R"({"type": "GameplayModuleConfig", "supportedLanguages": [1]})",
         module + ": supportedLanguages[0]: expected text"},
        {R"({"buildData": "b.json"})", R"({"buildNumber": "seven"})",
         build + ": buildNumber: expected an integer"},
        {R"({"buildData": "b.json"})", R"({"clientConfigAddressables": {"RemoteUrl": 5}})",
         build + ": clientConfigAddressables: JSON value 5 is not a text"},
        {R"({"moduleConfigs": ["absent.json"]})", "{}",
         (dir.Path() / "absent.json").string() + ": cannot be read"},
        {R"({"moduleConfigs": "m.json"})", "{}",
         (dir.Path() / "global.json").string() + ": moduleConfigs: expected a list"},
    };
    for (const auto& c : cases) {
        Write("global.json", c.global);
        // The same text goes into both files, but a row's global.json names at most one of them.
        // The build rows show that the other is not read: their m.json has no type and still
        // causes no error.
        Write("m.json", c.other);
        Write("b.json", c.other);
        EXPECT_EQ(ErrorOfLoad(), c.message);
    }
}

TEST_F(GlobalConfigLoaderTest, TheShippedAssetsLoad) {
    // The root is static state of AssetData, so it is set here explicitly before the default path
    // is used.
    Engine::AssetData::SetRoot({});
    const auto config = GlobalConfigLoader::LoadDefault();
    EXPECT_EQ(config->BuildNumber(), -1) << "the shipped build is a production build";
    EXPECT_NE(config->GetConfigOfType<GameplayModuleConfig>(), nullptr);
    // The lobby's, the leaderboards' and the quests' configurations, the last with its global variables.
    EXPECT_NE(config->GetConfigOfType<Gameplay::Lobby::Navigation::LobbyModuleConfig>(), nullptr);
    EXPECT_NE(config->GetConfigOfType<Gameplay::Leaderboards::LeaderboardsModuleConfig>(), nullptr);
    const auto quests = config->GetConfigOfType<Gameplay::Progression::Quest::QuestsModuleConfig>();
    ASSERT_NE(quests, nullptr);
    // Without this an empty list would skip the loop below and the test would pass without
    // checking a variable.
    ASSERT_FALSE(quests->GlobalVariables().empty());
    for (const auto& variable : quests->GlobalVariables())
        EXPECT_EQ(variable.Validate(), std::vector<std::string>{});
}

TEST(QuestsModuleConfigTest, AGlobalVariableIdIsNeitherEmptyNorOtherThanLowerCaseWithoutBlanks) {
    using Gameplay::Progression::Quest::GlobalVariable;
    // Pairs an id with its expected message, where no text means a valid id. "Tutor" fails for its
    // capital letter, "tutor battle" for its blank although it is in lower case.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"tutor_first_battle", ""},
        {"", "Global variable  id is empty"},
        {"Tutor", "Variable Tutor id format incorrect"},
        {"tutor battle", "Variable tutor battle id format incorrect"},
    };
    for (const auto& [id, error] : cases) {
        const auto errors = GlobalVariable{id}.Validate();
        // Compares the whole list, so a bad id must give exactly one message and not several.
        EXPECT_EQ(errors, error.empty() ? std::vector<std::string>{} : std::vector<std::string>{error}) << id;
    }
}

}  // namespace
}  // namespace CoreTests
