/*
 * Checks how localization sources are found, merged and queried, how the current language is
 * chosen, and how errors in a source are reported. Most tests write JSON files into a temporary
 * folder that serves as the asset root and then call the static LocalizationManager, which reads
 * them on first use. Files therefore have to be written before the first query. Manager, asset
 * root and device language are shared static state, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Engine/AssetData.h"
#include "Engine/Localization.h"
#include "Engine/SystemInfo.h"
#include "Support/TempDir.h"

namespace {

using Engine::LocalizationManager;
namespace fs = std::filesystem;

// Replaces an existing file of the same name. Binary mode keeps the text byte for byte, and the
// temporary stream closes at the end of the statement, so the file is complete before anything
// reads it.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationManager::Reset();
        Engine::AssetData::SetRoot(dir.Path());
    }
    // Runs before dir is destroyed, so the asset root no longer refers to this test's folder when
    // that happens.
    void TearDown() override {
        LocalizationManager::Reset();
        Engine::AssetData::SetRoot({});
        Engine::SystemInfo::Reset();
    }
    TestSupport::TempDir dir;
};

// Arabic is listed but disabled, and popup/english_only has no Russian text. The Russian popup/ok
// is written in Cyrillic letters that merely look like the Latin ones, so comparing the two tells
// the languages apart.
constexpr const char* BaseSource = R"({
  "languages": [ {"name": "English", "code": "en"}, {"name": "Russian", "code": "ru"},
                 {"name": "Arabic", "code": "ar", "enabled": false} ],
  "terms": { "popup/ok": {"English": "OK", "Russian": "ОК"}, "popup/english_only": {"English": "Only"} } })";

TEST_F(LocalizationTest, SourcesUnderTheAssetsFolderAreReadOnFirstUseInNameOrder) {
    // Written before a_base.json so that creation order and name order differ. It repeats English,
    // which must be listed once, and adds Spanish to a term that the other file also defines.
    Write(
        dir.Path() / "localization" / "b_more.json",
        R"({"languages": [{"name": "Spanish"}, {"name": "English"}], "terms": {"popup/ok": {"Spanish": "Vale"}}})");
    Write(dir.Path() / "localization" / "a_base.json", BaseSource);
    Write(dir.Path() / "localization" / "notes.txt", "not a source");
    EXPECT_EQ(LocalizationManager::GetAllLanguages(),
              (std::vector<std::string>{"English", "Russian", "Spanish"}));
    // Passing false brings in the disabled languages too: Arabic appears at its place in
    // a_base.json, ahead of Spanish from the second file.
    EXPECT_EQ(LocalizationManager::GetAllLanguages(false),
              (std::vector<std::string>{"English", "Russian", "Arabic", "Spanish"}));
    EXPECT_EQ(LocalizationManager::GetTranslation("popup/ok", true, 0, std::string("Spanish")), "Vale");
}

TEST_F(LocalizationTest, InitialisationPicksTheDeviceLanguageElseTheFirstEnabledOneAndRunsOnce) {
    Write(dir.Path() / "localization" / "base.json", BaseSource);
    const struct {
        Engine::SystemLanguage device;
        const char* current;
    } cases[] = {{Engine::SystemLanguage::Russian, "Russian"},
                 {Engine::SystemLanguage::Korean, "English"},
                 {Engine::SystemLanguage::Arabic, "English"}};  // Arabic is disabled
    for (const auto& c : cases) {
        // Initialisation runs once, so each case needs a reset, and the device language has to be
        // set before InitializeIfNeeded() reads it.
        LocalizationManager::Reset();
        Engine::SystemInfo::SetLanguage(c.device);
        EXPECT_FALSE(LocalizationManager::IsInitialized());
        LocalizationManager::InitializeIfNeeded();
        EXPECT_TRUE(LocalizationManager::IsInitialized());
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.current);
    }
    // The device is still set to Arabic from the last case, for which initialisation picks
    // English. If the second call chose again, Russian would be lost.
    LocalizationManager::SetCurrentLanguage("Russian");
    LocalizationManager::InitializeIfNeeded();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Russian") << "a second call changes nothing";
}

TEST_F(LocalizationTest, NamesResolveExactlyOrByTheirBaseAndOthersAreIgnored) {
    Write(dir.Path() / "localization" / "base.json", BaseSource);
    const struct {
        const char* requested;
        const char* current;
    } cases[] = {{"Russian", "Russian"}, {"English (United States)", "English"},
                 {"english", "English"}, {"Arabic", "English"},
                 {"Klingon", "English"}, {"", "English"}};
    for (const auto& c : cases) {
        // Puts each case on the same start; otherwise the Russian of the first row would carry
        // over. A name that is ignored leaves English in place.
        LocalizationManager::SetCurrentLanguage("English");
        LocalizationManager::SetCurrentLanguage(c.requested);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.current) << c.requested;
    }
}

TEST_F(LocalizationTest, ATermWithoutTextInTheLanguageHasNone) {
    Write(dir.Path() / "localization" / "base.json", BaseSource);
    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(LocalizationManager::GetTranslation("popup/ok"), "ОК");
    // Yields no value instead of falling back to the English text, although the term exists.
    EXPECT_EQ(LocalizationManager::GetTranslation("popup/english_only"), std::nullopt);
    // A language named in the call is used for that lookup alone, while Russian stays current.
    EXPECT_EQ(LocalizationManager::GetTranslation("popup/english_only", true, 0, std::string("English")),
              "Only");
    EXPECT_EQ(LocalizationManager::GetTranslation("popup/missing"), std::nullopt);
    EXPECT_EQ(LocalizationManager::GetTranslation("popup/ok", true, 0, std::string("Klingon")), std::nullopt);
}

TEST_F(LocalizationTest, AMalformedSourceNamesItsFileAndField) {
    // The field is a path into the JSON: list items by index in brackets, members after a dot. A
    // term key keeps its slash, as in terms.popup/ok.English.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"languages": [{"code": "en"}]})", "languages[0].name: missing"},
        {R"({"languages": [{"name": 7}]})", "languages[0].name: expected text"},
        {R"({"terms": {"popup/ok": {"English": false}}})", "terms.popup/ok.English: expected text"},
        {R"({"languages": "English"})", "languages: expected a list"},
        {R"({"languages": [)", "malformed JSON"},
    };
    for (const auto& c : cases) {
        const fs::path file = dir.Path() / "broken.json";
        Write(file, c.text);
        try {
            Engine::LanguageSource::Load(file);
            // Records the failure and lets the loop go on to the other cases. An exception of
            // another type is not caught below and would fail the test too.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const Engine::DataFileError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

TEST_F(LocalizationTest, TheDeviceLanguageIsNamedAsThePackageNamesLanguages) {
    // No source file is written here: the name comes from the device setting alone, whether or not
    // a source lists that language.
    const struct {
        Engine::SystemLanguage device;
        const char* name;
    } cases[] = {{Engine::SystemLanguage::English, "English"},
                 {Engine::SystemLanguage::Spanish, "Spanish"},
                 {Engine::SystemLanguage::ChineseSimplified, "Chinese (Simplified)"},
                 {Engine::SystemLanguage::ChineseTraditional, "Chinese (Traditional)"}};
    for (const auto& c : cases) {
        Engine::SystemInfo::SetLanguage(c.device);
        EXPECT_EQ(LocalizationManager::GetCurrentDeviceLanguage(), c.name);
    }
}

}  // namespace
