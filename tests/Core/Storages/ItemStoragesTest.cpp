/*
 * Covers the lookup from item ids to assets, at first on storages filled by hand and then on
 * storages read from a JSON file. An id leads to an asset reference, the reference's GUID to a
 * catalog entry, and the entry's factory name to a function registered by the fixture, which
 * builds the asset. The hand-filled tests stop at the GUID, while the file tests load the asset
 * itself. The last test feeds broken files and checks that the error names the file and the field.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Core/Storages/CurrencyStorage.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/AssetData.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/Interfaces/QuestIconsMap.h"
#include "Gameplay/Items/InventoryItemVisualConfig.h"
#include "Gameplay/NewBattle/BattleSkillVisualMapping.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"
#include "Network/GameShared/Config/SkillId.h"

namespace CoreTests {
namespace {

using Core::Data::AssetsManager::AssetReference;
using Core::Storages::CurrencyStorage;
using Core::Storages::ItemStorage;

const std::string kHeroGuid = "a0000000000000000000000000000001";
const std::string kSwordGuid = "a0000000000000000000000000000002";
const std::string kSkillsGuid = "a0000000000000000000000000000003";
const std::string kQuestsGuid = "a0000000000000000000000000000004";

// Keeps the skill text it was made with, so a test can see which id reached the mapping.
class Visual final : public Gameplay::NewBattle::MockBattleSkillVisual {
public:
    // The base is initialised before the members, so it reads the parameter before the move
    // empties it.
    explicit Visual(std::string skill) : MockBattleSkillVisual(skill), skill(std::move(skill)) {}
    std::string skill;
};

// Answers every skill id with a visual that repeats the id. The empty skill table merely satisfies
// the base constructor.
class SkillMapping final : public Gameplay::NewBattle::BattleSkillVisualMapping {
public:
    SkillMapping()
        : BattleSkillVisualMapping(std::make_shared<Gameplay::NewBattle::Core::Skill::SkillStaticTable>()) {}
    std::shared_ptr<Gameplay::NewBattle::IBattleSkillVisual> GetSkillVisualById(
        const GameShared::Config::SkillId& skillId) const override {
        return std::make_shared<Visual>(skillId.ToString());
    }
};

std::shared_ptr<Gameplay::Progression::QuestIconsMap> QuestIcons() {
    auto icon = std::make_shared<Engine::Addressables::Sprite>();
    icon->SetName("hunt icon");
    auto map = std::make_shared<Gameplay::Progression::QuestIconsMap>();
    map->questVisuals = {{"hunt", icon}};
    return map;
}

// Ties each GUID to a factory name and a type. Both must match what the fixture registers, and the
// GUIDs must match those in the storages file below.
const char* kStoragesCatalog = R"({
  "bundles": [ {"name": "local"} ],
  "entries": [
    {"guid": "a0000000000000000000000000000001", "address": "Assets/Hero.asset", "type": "CharacterVisualConfig", "factory": "Hero", "bundle": "local"},
    {"guid": "a0000000000000000000000000000002", "address": "Assets/Sword.asset", "type": "InventoryItemVisualConfig", "factory": "Sword", "bundle": "local"},
    {"guid": "a0000000000000000000000000000003", "address": "Assets/Skills.asset", "type": "BattleSkillVisualMapping", "factory": "Skills", "bundle": "local"},
    {"guid": "a0000000000000000000000000000004", "address": "Assets/Quests.asset", "type": "QuestIconsMap", "factory": "Quests", "bundle": "local"}
  ]
})";

// Wraps ready-made entries in a storage object. An empty string gives a valid storage without
// assets.
std::string Storage(const std::string& assets) {
    return R"({"assets": [)" + assets + "]}";
}

// Builds a complete storages file in which only the character storage varies. The argument is a
// whole JSON object and not a list of entries, so a test can choose the storage type or break any
// part of it.
std::string StoragesFile(const std::string& characterVisuals) {
    return R"({"inventoryItem": )" +
           Storage(R"({"id": "sword", "guid": "a0000000000000000000000000000002"})") +
           R"(, "customizationCategories": )" + Storage("") + R"(, "customizationSubCategories": )" +
           Storage("") + R"(, "visualizationData": )" + Storage("") +
           R"(, "backgroundCustomizationSettings": )" + Storage("") + R"(, "characterVisuals": )" +
           characterVisuals +
           R"(, "battleSkillVisualMapping": "a0000000000000000000000000000003", "questIconsMap": "a0000000000000000000000000000004"})";
}

class ItemStoragesTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // The catalog is written before the addressables are initialised, so that it is already
        // there to be read.
        TestSupport::WriteFile(dir.String(), "addressables/catalog.json", kStoragesCatalog);
        using Engine::Addressables::AddressableAssets;
        AddressableAssets::InitializeAsync();
        // The factories go by the names used in the catalog. The one for the hero counts its
        // calls, which lets a test tell a fresh load from a kept asset.
        AddressableAssets::RegisterAsset(
            "Hero",
            [this] {
                ++heroLoads;
                return std::make_shared<Gameplay::Battle::CharacterVisualConfig>();
            },
            "CharacterVisualConfig");
        AddressableAssets::RegisterAsset(
            "Sword", [] { return std::make_shared<Gameplay::Items::InventoryItemVisualConfig>(); },
            "InventoryItemVisualConfig");
        AddressableAssets::RegisterAsset(
            "Skills", [] { return std::make_shared<SkillMapping>(); }, "BattleSkillVisualMapping");
        AddressableAssets::RegisterAsset(
            "Quests", [] { return QuestIcons(); }, "QuestIconsMap");
    }
    int heroLoads = 0;
};

TEST(CurrencyStorageTest, OwnTableFirstThenThePrefixFamilies) {
    CurrencyStorage storage;
    storage.phraseReference = AssetReference("phrase");
    storage.offerReference = AssetReference("offer");
    storage.equipmentReference = AssetReference("equipment");
    storage.emoteReference = AssetReference("emote");
    // "currency_offer_gold" has an entry of its own and also fits the offer family. The expected
    // "own" shows that the table is asked first, whereas "currency_offer_x" has no entry and falls
    // to the family.
    storage.assets = {{"currency_offer_gold", AssetReference("own")}, {"gems", AssetReference("gems")}};
    // The assets were assigned in code, so the step that follows deserialization has to be called
    // by hand before the lookups.
    storage.OnAfterDeserialize();
    struct Case {
        const char* id;
        const char* guid;
    } cases[] = {
        {"currency_offer_gold", "own"},        {"gems", "gems"},
        {"currency_chat_phrase_3", "phrase"},  {"currency_offer_x", "offer"},
        {"currency_equipment_9", "equipment"}, {"currency_emote_wave", "equipment"},
    };
    for (const Case& c : cases) EXPECT_EQ(storage.GetAssetReferenceById(c.id).AssetGUID(), c.guid) << c.id;
    try {
        // A plain try block is used because the message is compared as well as the type. The
        // failure below it is reached only if nothing was thrown.
        storage.GetAssetReferenceById("currency_other");
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Asset with id: 'currency_other' not found.");
    }
}

TEST(ItemStorageTest, TheLaterOfTwoEntriesWithOneIdIsUsedAndAMissNamesTheId) {
    ItemStorage storage;
    storage.assets = {{"cloak", AssetReference("first")}, {"cloak", AssetReference("second")}};
    storage.OnAfterDeserialize();
    // Two entries share the id "cloak". The later one replaces the earlier without an error.
    EXPECT_EQ(storage.GetAssetReferenceById("cloak").AssetGUID(), "second");
    EXPECT_THROW(storage.GetAssetReferenceById("currency_emote_x"), std::invalid_argument)
        << "a plain storage knows no currency families";
}

TEST_F(ItemStoragesTest, ReadStoragesGiveTheirAssetsAndForwardToTheMaps) {
    // The character field holds a currency storage, chosen by its "type". The id "hero" points to
    // the hero asset, while "wrong" points to the sword, whose type does not fit this field.
    TestSupport::WriteFile(
        dir.String(), "storages/item_storages.json",
        StoragesFile(
            R"({"type": "CurrencyStorage", "equipmentReference": "a0000000000000000000000000000001", "assets": [{"id": "hero", "guid": "a0000000000000000000000000000001"}, {"id": "wrong", "guid": "a0000000000000000000000000000002"}]})"));
    auto storages = Core::Storages::ReadItemStorages();
    global->SetItemStorages(storages);
    ASSERT_EQ(Core::App::ItemStorages(), storages);

    auto hero = storages->GetCharacter("hero");
    ASSERT_NE(hero, nullptr);
    // A repeated lookup must return the same object. Together with the family lookup that follows,
    // three calls lead to one GUID and cost a single load.
    EXPECT_EQ(storages->GetCharacter("hero"), hero);
    EXPECT_EQ(storages->GetCharacter("currency_emote_bat"), hero)
        << "the currency rules apply in any storage field";
    EXPECT_EQ(heroLoads, 1) << "the reference keeps the loaded asset";
    EXPECT_EQ(storages->GetCharacter("wrong"), nullptr) << "an asset of another type gives nothing";
    EXPECT_NE(storages->GetInventoryItem("sword"), nullptr);
    // An unknown id throws, unlike a known id whose asset has the wrong type, which gives null.
    // Callers have to be ready for both.
    EXPECT_THROW(storages->GetInventoryItem("axe"), std::invalid_argument);

    // The storages return the visual through its interface, so a cast is needed to read the
    // recorded id. The name "fang" and the number 3 arrive as "fang:3".
    auto visual = std::dynamic_pointer_cast<Visual>(
        storages->GetBattleSkillVisualById(GameShared::Config::SkillId("fang", 3)));
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->skill, "fang:3");
    EXPECT_EQ(storages->QuestIconByKey("hunt")->Name(), "hunt icon");
    // An empty key gives null and does not throw.
    EXPECT_EQ(storages->QuestIconByKey(""), nullptr);
}

TEST_F(ItemStoragesTest, MalformedStoragesFileNamesTheFileAndTheField) {
    // Each case breaks one thing: an unknown storage type, a missing guid, a number where an id
    // string belongs, an absent section and text cut off after the first brace. Field paths carry
    // the list index, as in "characterVisuals.assets[0].guid". The cut-off text has no field to
    // name, so only the file name is expected.
    struct Case {
        std::string text;
        const char* field;
    } cases[] = {
        {StoragesFile(R"({"type": "Box", "assets": []})"), "characterVisuals.type"},
        {StoragesFile(R"({"assets": [{"id": "hero"}]})"), "characterVisuals.assets[0].guid"},
        {StoragesFile(R"({"assets": [{"id": 4, "guid": "g"}]})"), "characterVisuals.assets[0].id"},
        {R"({"inventoryItem": {"assets": []}})", "customizationCategories"},
        {"{", "item_storages.json"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the read that follows has to take it from disk
        // again. An exception of any other type would escape the handler and fail the test.
        TestSupport::WriteFile(dir.String(), "storages/item_storages.json", c.text);
        try {
            Core::Storages::ReadItemStorages();
            ADD_FAILURE() << c.field;
        } catch (const Engine::DataFileError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("item_storages.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace CoreTests
