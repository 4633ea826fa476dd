// The quests' icons as the app ships them: the icons asset made from the icons file and found through the
// item storages by visual key; and the checked-in quests, whose looks and texts the shipped files cover.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/AssetData.h"
#include "Engine/Localization.h"
#include "Gameplay/GameplayFlow/AppItemVisuals.h"
#include "Support/ConfigRootJson.h"
#include "Support/TempDir.h"

namespace ItemsTests {
namespace {

// The guid is the link between this entry and the reference that SetUp puts into the storages, so
// the two strings must change together. The factory name is what the icons map is made by.
const char* kCatalog = R"({
  "bundles": [ {"name": "local"} ],
  "entries": [
    {"guid": "d0000000000000000000000000000001", "address": "Assets/Quests/QuestIconsMap.asset", "type": "QuestIconsMap", "factory": "QuestIconsMap", "bundle": "local"}
  ]
})";

class AppQuestIconsTest : public CoreTests::AssetsFixture {
protected:
    // The catalog is written before the addressables start. The icons file is left out here,
    // because each test writes or copies its own and registers the map only after that.
    void SetUp() override {
        AssetsFixture::SetUp();
        TestSupport::WriteFile(dir.String(), "addressables/catalog.json", kCatalog);
        Engine::Addressables::AddressableAssets::InitializeAsync();
        storages->questIconsMap =
            Core::Data::AssetsManager::AssetReference("d0000000000000000000000000000001");
    }

    std::string IconName(const std::string& key) const {
        const auto icon = storages->QuestIconByKey(key);
        return icon ? icon->Name() : "<none>";
    }

    std::shared_ptr<Core::Storages::ItemStorages> storages = std::make_shared<Core::Storages::ItemStorages>();
};

TEST_F(AppQuestIconsTest, AKeyGetsTheIconOfItsFirstEntryAndAnEmptyOrUnknownKeyNone) {
    // The key "hunt" stands twice to show that the first entry wins over the later one. "bare" has
    // a key but no icon, which the reading accepts and the lookup answers with no icon.
    TestSupport::WriteFile(dir.String(), "config/quest_icons.json", R"({"visuals": [
        {"key": "hunt", "icon": "icon_hunt"},
        {"key": "talk", "icon": "icon_talk"},
        {"key": "hunt", "icon": "icon_hunt_later"},
        {"key": "bare"}
    ]})");
    Gameplay::Items::RegisterQuestIconsMap();
    // "Hunt" differs from a listed key only in its capital letter, so the lookup must compare keys
    // exactly. "dig" is in no entry at all.
    const struct {
        const char* key;
        const char* icon;
    } cases[] = {
        {"hunt", "icon_hunt"}, {"talk", "icon_talk"}, {"bare", "<none>"},
        {"", "<none>"},        {"Hunt", "<none>"},    {"dig", "<none>"},
    };
    for (const auto& c : cases) EXPECT_EQ(IconName(c.key), c.icon) << "key '" << c.key << "'";
}

TEST_F(AppQuestIconsTest, AnEntryWithoutItsKeyIsRefusedNamingTheFile) {
    TestSupport::WriteFile(dir.String(), "config/quest_icons.json",
                           R"({"visuals": [{"icon": "icon_hunt"}]})");
    // The file is read during the registration itself, so the refusal is expected from this call
    // and not from a later lookup.
    try {
        Gameplay::Items::RegisterQuestIconsMap();
        // Reached only when nothing was thrown. An exception of another type passes the catch
        // below and fails the test through the framework.
        ADD_FAILURE() << "read";
    } catch (const Engine::DataFileError& error) {
        // Only the file's name is looked for, which leaves the rest of the message free to change.
        EXPECT_NE(std::string(error.what()).find("quest_icons.json"), std::string::npos) << error.what();
    }
}

// Every checked-in quest with a look has its icon in the shipped icons file, and its name and description
// have English texts in the shipped localization.
TEST_F(AppQuestIconsTest, TheCheckedInQuestsHaveTheirShippedIconsAndTexts) {
    // Two steps up from the found file: assets/config/config_root.json gives assets/config, then
    // assets, from which the other shipped files are reached.
    const auto assets =
        ConfigRootJson::FindInCheckout("assets/config/config_root.json").parent_path().parent_path();
    // copy_file does not create missing directories, so the target directory has to exist first.
    std::filesystem::create_directories(dir.Path() / "config");
    std::filesystem::copy_file(assets / "config/quest_icons.json", dir.Path() / "config/quest_icons.json",
                               std::filesystem::copy_options::overwrite_existing);
    Gameplay::Items::RegisterQuestIconsMap();

    // Gathers the terms of all language files into one set, so a quest's text may come from any of
    // them.
    std::set<std::string> english;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "localization")) {
        if (entry.path().extension() != ".json") continue;
        const auto source = Engine::LanguageSource::Load(entry.path());
        // The count is tested before at(), which would throw for a term without an English text. A
        // term whose English text is empty is left out, as if it had none.
        for (const auto& [term, texts] : source->terms)
            if (texts.count("English") != 0 && !texts.at("English").empty()) english.insert(term);
    }

    std::ifstream in(assets / "config/config_root.json");
    const auto root = nlohmann::json::parse(in);
    const auto& quests = root.at("21 Quests");
    // Without quests the loop below would pass having checked nothing, so an empty list ends the
    // test here.
    ASSERT_FALSE(quests.empty());
    for (const auto& quest : quests) {
        const std::string id = quest.at("0 StaticId");
        SCOPED_TRACE(id);
        // Gives an empty string for a field that is absent or not a string. The contains() check
        // must come first, since operator[] on a const json object requires the key to exist.
        const auto text = [&quest](const char* field) {
            return quest.contains(field) && quest[field].is_string() ? quest[field].get<std::string>() : "";
        };
        if (!text("1 Visual").empty()) {
            EXPECT_NE(IconName(text("1 Visual")), "<none>");
        }
        // Unlike the look and the description, the name has no check for being empty: a quest
        // without a name is looked up all the same.
        EXPECT_EQ(english.count(text("2 Name")), 1u) << text("2 Name");
        if (!text("3 Description").empty()) {
            EXPECT_EQ(english.count(text("3 Description")), 1u);
        }
    }
}

}  // namespace
}  // namespace ItemsTests
