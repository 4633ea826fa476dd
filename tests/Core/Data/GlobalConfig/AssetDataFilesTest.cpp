/*
 * Loads the global configuration from JSON files and checks what arrives in the objects. The
 * global file names its module and storage files, which the tests write next to it in a temporary
 * directory, so one Load call reads them all. A malformed table must give an error that names the
 * file and the field, and a last test reads the data checked in with the project.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Storages/CurrencyStorage.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/AssetData.h"
#include "Support/RemoteBundleDouble.h"
#include "Support/TempDir.h"

namespace {

using Core::Data::GlobalConfig::GlobalConfigLoader;

class AssetDataFilesTest : public ::testing::Test {
protected:
    // Catches only DataFileError: any other exception escapes and fails the test, so a malformed
    // file has to be reported as this type.
    std::string ErrorOfLoad() {
        try {
            GlobalConfigLoader::Load(dir.Path() / "global.json");
        } catch (const Engine::DataFileError& error) {
            return error.what();
        }
        return "(no error)";
    }
    TestSupport::TempDir dir;
};

TEST_F(AssetDataFilesTest, ModuleConfigurationFilesCarryTheirIdTablesAndTheGlobalOneItsStorages) {
    TestSupport::WriteFile(dir.String(), "global.json",
                           R"({"moduleConfigs": ["lobby_module.json"], "itemStorages": "storages.json"})");
    TestSupport::WriteFile(dir.String(), "lobby_module.json", R"({"type": "GameplayModuleConfig",
        "uiElementReferencesById": [{"Id": "InfoPopup", "AssetReference": "0123456789abcdef0123456789abcdef"}, null],
        "spriteReferencesById": [{"Id": "coin", "AssetReference": "fedcba9876543210fedcba9876543210"}]})");
    TestSupport::WriteFile(dir.String(), "storages.json",
                           R"({"inventoryItem": {"assets": [{"id": "sword", "guid": "g"}]},
        "customizationCategories": {"assets": []}, "customizationSubCategories": {"assets": []},
        "visualizationData": {"assets": []}, "backgroundCustomizationSettings": {"assets": []},
        "characterVisuals": {"type": "CurrencyStorage", "phraseReference": "p", "assets": []}})");
    const auto config = GlobalConfigLoader::Load(dir.Path() / "global.json");
    const auto& module = config->ModuleConfigs().at(0);
    // The name of a module comes from its file name without the extension.
    EXPECT_EQ(module->Name(), "lobby_module");
    ASSERT_TRUE(module->UIElementReferences().has_value());
    ASSERT_EQ(module->UIElementReferences()->size(), 2u);
    EXPECT_EQ(module->UIElementReferences()->at(0)->Id, "InfoPopup");
    EXPECT_EQ(module->UIElementReferences()->at(0)->AssetReference.AssetGUID(),
              "0123456789abcdef0123456789abcdef");
    // A null in the file keeps its place as a null pointer and is not dropped, so the table has
    // two entries.
    EXPECT_EQ(module->UIElementReferences()->at(1), nullptr);
    EXPECT_FALSE(module->AssetsReferences().has_value()) << "an absent table stays absent";
    EXPECT_EQ(module->SpriteReferencesById()->at(0)->Id, "coin");

    ASSERT_NE(config->ItemStorages(), nullptr);
    EXPECT_EQ(config->ItemStorages()->inventoryItem->GetAssetReferenceById("sword").AssetGUID(), "g");
    // The asset list of this storage is empty, so "p" can only come from its phraseReference
    // field.
    EXPECT_EQ(
        config->ItemStorages()->characterVisuals->GetAssetReferenceById("currency_chat_phrase_1").AssetGUID(),
        "p");
}

TEST_F(AssetDataFilesTest, AMalformedIdTableEntryNamesTheFileAndTheField) {
    TestSupport::WriteFile(dir.String(), "global.json", R"({"moduleConfigs": ["lobby_module.json"]})");
    // Three kinds of mistake: a missing Id, an Id of the wrong type, and an object where a list
    // belongs. The first two are reported with the index of the entry; the third has no entry to
    // point at, so only the table is named.
    struct Case {
        const char* table;
        const char* field;
    } cases[] = {
        {R"("assetsReferencesById": [{"AssetReference": "x"}])", "assetsReferencesById[0].Id"},
        {R"("spriteReferencesById": [{"Id": 3}])", "spriteReferencesById[0].Id"},
        {R"("uiElementReferencesById": {"Id": "a"})", "uiElementReferencesById"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same module file, to which global.json keeps pointing.
        TestSupport::WriteFile(dir.String(), "lobby_module.json",
                               std::string(R"({"type": "GameplayModuleConfig", )") + c.table + "}");
        const std::string error = ErrorOfLoad();
        EXPECT_NE(error.find("lobby_module.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

TEST(CheckedInAssetDataTest, TheCatalogueAndTheItemStoragesOfTheAssetsFolderRead) {
    Engine::AssetData::SetRoot({});
    // The catalogue is static state, so anything left by earlier tests is dropped before the
    // checked-in one is read.
    Engine::Addressables::AddressableAssets::Reset();
    auto init = Engine::Addressables::AddressableAssets::InitializeAsync();
    EXPECT_EQ(init.Status(), Engine::Addressables::AsyncOperationStatus::Succeeded) << init.Error();
    // Resets again so that the real catalogue does not reach later tests; status and error have
    // been read by then.
    Engine::Addressables::AddressableAssets::Reset();
    const auto config = GlobalConfigLoader::LoadDefault();
    ASSERT_NE(config->ItemStorages(), nullptr);
    // The cast succeeds only if the storage was built as a CurrencyStorage and not as a plain item
    // storage.
    EXPECT_NE(
        std::dynamic_pointer_cast<Core::Storages::CurrencyStorage>(config->ItemStorages()->characterVisuals),
        nullptr);
}

}  // namespace
