// The item descriptions as the app installs them: assets made from the descriptions file, found through the
// item storages by the inventory, the item pairs and the toast names, and an id the storages lack refused.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/AssetData.h"
#include "Engine/Sprite.h"
#include "Gameplay/GameplayFlow/AppItemVisuals.h"
#include "Gameplay/Inventory/InventoryModel.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Items/InventoryItemVisualStorage.h"

namespace ItemsTests {
namespace {

using Gameplay::Items::IInventoryItemVisualStorage;
using Gameplay::Items::InventoryItemPair;
using Gameplay::Items::ItemType;

// The part of a factory name after the slash is the item's id in the descriptions file, which ties
// each asset to its record. The sprite has no factory and is there for the icons to be found.
const char* kCatalog = R"({
  "bundles": [ {"name": "local"} ],
  "entries": [
    {"guid": "33333333333333333333333333333333", "address": "Assets/Icon.png", "type": "Sprite", "bundle": "local"},
    {"guid": "b0000000000000000000000000000001", "address": "Assets/Items/coffin.asset", "type": "InventoryItemVisualConfig", "factory": "InventoryItemVisualConfig/coffin_rare", "bundle": "local"},
    {"guid": "b0000000000000000000000000000002", "address": "Assets/Items/blood.asset", "type": "InventoryItemVisualConfig", "factory": "InventoryItemVisualConfig/currency_blooddrop", "bundle": "local"}
  ]
})";

// Two gaps are deliberate parts of the data: the coffin's big picture names a sprite that does not
// exist, and the blood has no description. The tests expect the plain icon and an empty text in
// their place.
const char* kItems = R"({"items": [
  {"id": "coffin_rare", "name": "items/coffin_rare", "description": "items/coffin_rare_description",
   "iconName": "icon", "iconBig": "no_such_sprite", "type": "Lootbox"},
  {"id": "currency_blooddrop", "name": "items/currency_blooddrop", "iconName": "icon", "iconBig": "icon",
   "type": "Currency"}
]})";

// Fills only the inventory items; the other storages are present but empty. The argument is the
// inside of the array, with commas between the records.
std::string Storages(const std::string& inventoryItems) {
    return R"({"inventoryItem": {"assets": [)" + inventoryItems +
           R"(]}, "customizationCategories": {"assets": []}, "customizationSubCategories": {"assets": []},
           "visualizationData": {"assets": []}, "backgroundCustomizationSettings": {"assets": []},
           "characterVisuals": {"assets": []}})";
}

// Installs the whole chain from files to the current visual storage, so the tests can use the
// inventory and item pairs just as the app would.
class AppItemVisualsTest : public CoreTests::AssetsFixture {
protected:
    // The order matters: the catalogue is written before the addressables start, and the
    // descriptions and storages files before the calls that read them.
    void SetUp() override {
        AssetsFixture::SetUp();
        TestSupport::WriteFile(dir.String(), "addressables/catalog.json", kCatalog);
        Engine::Addressables::AddressableAssets::InitializeAsync();
        TestSupport::WriteFile(dir.String(), "config/inventory_items.json", kItems);
        // The third id, "dangling", points to a guid that the catalogue lacks. It gives the tests
        // an item that is known by id but cannot be loaded.
        TestSupport::WriteFile(dir.String(), "storages/item_storages.json",
                               Storages(R"({"id": "coffin_rare", "guid": "b0000000000000000000000000000001"},
                        {"id": "currency_blooddrop", "guid": "b0000000000000000000000000000002"},
                        {"id": "dangling", "guid": "b00000000000000000000000000000ff"})"));
        Core::App::SetAssetsManager(StandardManager());
        Gameplay::Items::RegisterInventoryItemAssets();
        IInventoryItemVisualStorage::SetCurrent(
            std::make_shared<Gameplay::Items::ItemStoragesVisualStorage>(Core::Storages::ReadItemStorages()));
    }
    // The current storage and the assets manager are set through static calls and would reach into
    // later tests, so both are cleared, in the reverse order of SetUp, before the base fixture
    // cleans up.
    void TearDown() override {
        IInventoryItemVisualStorage::SetCurrent(nullptr);
        Core::App::SetAssetsManager(nullptr);
        AssetsFixture::TearDown();
    }
};

// Reads each description by two routes, through an inventory item and through a bare pair, and
// expects the same name from both.
TEST_F(AppItemVisualsTest, TheInventoryAndThePairsFindEachStoredItemsDescription) {
    struct Case {
        const char* id;
        const char* name;
        const char* description;
        ItemType type;
    };
    const std::vector<Case> cases{
        {"coffin_rare", "items/coffin_rare", "items/coffin_rare_description", ItemType::Lootbox},
        {"currency_blooddrop", "items/currency_blooddrop", "", ItemType::Currency},
    };
    Gameplay::Inventory::InventoryModel inventory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The inventory starts empty, so the item is created here and picks up its description on
        // the way.
        const auto item = inventory.GetItemOrCreate(c.id);
        ASSERT_NE(item->VisualConfig(), nullptr);
        EXPECT_EQ(item->VisualConfig()->Id(), c.id);
        EXPECT_EQ(item->VisualConfig()->Name(), c.name);
        EXPECT_EQ(item->VisualConfig()->Description(), c.description);
        EXPECT_EQ(item->Type(), c.type);
        // The pair is built from an id and a count alone, with no storage passed in, so it depends
        // on the current one installed by the fixture.
        const auto visual = InventoryItemPair(c.id, 2).VisualConfig();
        ASSERT_NE(visual, nullptr);
        EXPECT_EQ(visual->Name(), c.name);
        // The icon named for the assets manager; a big picture it lacks is the icon again.
        ASSERT_NE(visual->IconSprite(), nullptr);
        // The file says just "icon", while the sprite found is named by its address in the
        // catalogue.
        EXPECT_EQ(visual->IconSprite()->Name(), "Assets/Icon.png");
        ASSERT_NE(visual->IconBigSprite(), nullptr);
        EXPECT_EQ(visual->IconBigSprite()->Name(), "Assets/Icon.png");
    }
}

// Separates two failures: an id that the storages do not know is an error, while a known id whose
// asset cannot be loaded gives a null description.
TEST_F(AppItemVisualsTest, AnIdTheStoragesLackIsRefusedAndAnUnloadableOneHasNoDescription) {
    Gameplay::Inventory::InventoryModel inventory;
    // One valid item goes in first, so the count after the loop shows that the refusals neither
    // added an item nor removed this one.
    inventory.AddItem("coffin_rare", 1);
    // An unknown id, an empty one and one that differs only in its capital letter, which shows
    // that ids are matched exactly.
    for (const char* id : {"coffin_common", "", "Coffin_rare"}) {
        SCOPED_TRACE(id);
        try {
            inventory.AddItem(id, 1);
            ADD_FAILURE() << "expected a refusal";
        } catch (const std::invalid_argument& error) {
            // The whole message is compared. The quotes around the id keep an empty one visible as
            // ''.
            EXPECT_EQ(std::string(error.what()), std::string("Asset with id: '") + id + "' not found.");
        }
        EXPECT_THROW((void)InventoryItemPair(id, 1).VisualConfig(), std::invalid_argument);
    }
    // Stops the test on a wrong size, so the index below is within range.
    ASSERT_EQ(inventory.Items().size(), 1u) << "a refused item is not stored";
    EXPECT_EQ(inventory.Items()[0]->Id(), "coffin_rare");
    // Known to the storages, but its asset is not in the catalogue: held without a description.
    EXPECT_EQ(inventory.GetItemOrCreate("dangling")->VisualConfig(), nullptr);
}

// Each text breaks one rule, and the error has to name both the file and the place in it.
TEST_F(AppItemVisualsTest, AMalformedDescriptionsFileNamesTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // The place is written as a path with a zero-based index, such as items[0].type for an unknown
    // type in the first record. An empty id and a missing id are reported the same way, and a
    // missing array is named by its key alone.
    const std::vector<Case> cases{
        {R"({"items": [{"id": "a", "name": "n", "type": "Sword"}]})", "items[0].type"},
        {R"({"items": [{"id": "", "name": "n"}]})", "items[0].id"},
        {R"({"items": [{"name": "n"}]})", "items[0].id"},
        {R"({"items": [{"id": "a"}]})", "items[0].name"},
        {R"({"things": []})", "items"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A file of its own, passed by path below, leaves the valid one that the fixture
        // registered from as it was.
        TestSupport::WriteFile(dir.String(), "config/broken_items.json", c.text);
        try {
            Gameplay::Items::RegisterInventoryItemAssets("config/broken_items.json");
            ADD_FAILURE() << "expected a refusal";
        } catch (const Engine::DataFileError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("broken_items.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

// Needs no files or fixture, because the constructor must refuse before anything is looked up.
TEST(ItemStoragesVisualStorageTest, NeedsTheAppsItemStorages) {
    EXPECT_THROW(Gameplay::Items::ItemStoragesVisualStorage(nullptr), std::invalid_argument);
    // An object alone is not enough: freshly made item storages, with nothing assigned to them,
    // are refused just like null.
    EXPECT_THROW(Gameplay::Items::ItemStoragesVisualStorage(std::make_shared<Core::Storages::ItemStorages>()),
                 std::invalid_argument);
}

}  // namespace
}  // namespace ItemsTests
