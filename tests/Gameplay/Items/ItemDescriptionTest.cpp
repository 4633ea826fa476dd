/*
 * Checks how an item description validates itself and which sprites it shows. Each validation case
 * starts from a complete description, spoils it with a small change and compares the whole list of
 * error messages with the expected one. The second test sets a sprite directly on the item and
 * follows it through both icon getters. No assets manager is set up, and the result for the large
 * picture depends on that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemVisualConfig.h"

namespace ItemsTests {
namespace {

using Gameplay::Items::InventoryItemVisualConfig;

// A description that passes validation, with the five checked texts filled in. A newly checked
// field needs a value here too, or the case of the complete description fails along with the
// others.
InventoryItemVisualConfig Described() {
    InventoryItemVisualConfig item;
    item._id = "coffin_rare";
    item._name = "items/coffin_rare_name";
    item._description = "items/coffin_rare_description";
    item._iconName = "coffin_rare_icon";
    item._iconBig = "coffin_rare_big";
    item._type = Gameplay::Items::ItemType::Lootbox;
    return item;
}

// Collects the messages in the order in which the report holds them. An entry of another kind than
// Error is reported as a failure here, yet its message is still returned.
std::vector<std::string> Errors(const InventoryItemVisualConfig& item) {
    Utils::Extensions::ValidationReport report;
    item.Validate(report);
    std::vector<std::string> messages;
    for (const auto& entry : report.items) {
        EXPECT_EQ(entry.resultType, Utils::Extensions::ValidationResultType::Error) << entry.message;
        messages.push_back(entry.message);
    }
    return messages;
}

TEST(ItemDescriptionTest, EachFieldThatFailsItsCheckIsOneErrorNamingTheItemAndTheField) {
    // The change is applied to a fresh complete description, and the errors are the full list
    // expected afterwards, in the order of the report.
    struct Case {
        const char* name;
        std::function<void(InventoryItemVisualConfig&)> change;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"a complete description", [](auto&) {}, {}},
        {"no id", [](auto& i) { i._id.clear(); }, {"SerializedItem [] id: Value is required"}},
        {"a name with a space",
         [](auto& i) { i._name = "items/coffin rare"; },
         {"SerializedItem [coffin_rare] name: White spaces is not allowed"}},
        {"no description",
         [](auto& i) { i._description.clear(); },
         {"SerializedItem [coffin_rare] description: Value is required"}},
        {"no icon name",
         [](auto& i) { i._iconName.clear(); },
         {"SerializedItem [coffin_rare] iconName: Value is required"}},
        {"no large picture",
         [](auto& i) { i._iconBig.clear(); },
         {"SerializedItem [coffin_rare] _iconBig: Value is required"}},
        {"nothing set",
         [](auto& i) { i = InventoryItemVisualConfig(); },
         {"SerializedItem [] id: Value is required", "SerializedItem [] name: Value is required",
          "SerializedItem [] description: Value is required", "SerializedItem [] iconName: Value is required",
          "SerializedItem [] _iconBig: Value is required"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round, so the change of one case does not carry over into the next.
        auto item = Described();
        c.change(item);
        // Comparing whole lists also catches an extra error or a changed order. Clearing the id,
        // for example, must give one message with empty brackets and nothing about the other
        // fields.
        EXPECT_EQ(Errors(item), c.errors);
    }
}

TEST(ItemDescriptionTest, ASpriteSetOnTheItemIsItsIconAndStandsInForTheLargePicture) {
    auto item = Described();
    // The sprite is told apart by its address, so it needs no name. The item still has
    // "coffin_rare_big" as the name of its large picture, which shows that a name without a found
    // sprite falls back to the icon.
    item._icon = std::make_shared<Engine::Addressables::Sprite>();
    EXPECT_EQ(item.Icon(), item._icon.get());
    // Without an assets manager no sprite is found by name, so the item's own icon is shown large.
    EXPECT_EQ(item.IconBig(), item._icon.get());
    EXPECT_EQ(item.Type(), Gameplay::Items::ItemType::Lootbox);
}

}  // namespace
}  // namespace ItemsTests
