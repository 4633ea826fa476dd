/*
 * Tests two kinds of entry that tie an id to an asset reference, and then ModuleConfig, which
 * holds tables of them. Validate writes its findings into a ValidationReport, and Messages turns
 * that into plain strings, so the tests compare both wording and order. The search test needs no
 * report and calls IsMatch directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetReferenceById.h"
#include "Core/Data/AssetsManager/SpriteAssetReferenceById.h"
#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Engine/GameObject.h"
#include "Utils/Validation/ValidationMessages.h"

namespace {

using Core::Data::AssetsManager::AssetReference;
using Core::Data::AssetsManager::AssetReferenceById;
using Core::Data::AssetsManager::AssetReferenceSprite;
using Core::Data::AssetsManager::SpriteAssetReferenceById;
using Utils::Extensions::ValidationReport;

// No catalogue is loaded in these tests, so a reference with this key passes on the form of the
// key alone, not because an asset exists for it.
const std::string kValid = "0123456789abcdef0123456789abcdef";

// Also checks that each item is an Error. Another result type fails the test, but its message is
// still collected, so the comparison that follows shows the full list.
std::vector<std::string> Messages(const ValidationReport& report) {
    std::vector<std::string> messages;
    for (const auto& item : report.items) {
        EXPECT_EQ(item.resultType, Utils::Extensions::ValidationResultType::Error);
        messages.push_back(item.message);
    }
    return messages;
}

TEST(AssetReferenceByIdTest, ValidationChecksTheReferenceAndOnlySpriteEntriesCheckTheId) {
    // Taken from the constant, so rewording the message does not break the comparison.
    const std::string keyError = std::string(Utils::Validation::ValidationMessages::ReferenceKeyNotValid);
    // The last two members are the messages expected from each entry type for the same id and
    // guid. Where both parts are bad, the sprite entry reports the id first and then the
    // reference, while the plain entry mentions only the reference.
    struct Case {
        std::string id;
        std::string guid;
        std::vector<std::string> asset;
        std::vector<std::string> sprite;
    } cases[] = {
        {"hero", kValid, {}, {}},
        {"", kValid, {}, {"SpriteAssetReferenceById.Id IsNullOrEmpty"}},
        {"hero",
         "",
         {"AssetReference error: " + keyError},
         {"SpriteAssetReferenceById AssetReference error: " + keyError}},
        {"",
         "00000000000000000000000000000000",
         {"AssetReference error: " + keyError},
         {"SpriteAssetReferenceById.Id IsNullOrEmpty",
          "SpriteAssetReferenceById AssetReference error: " + keyError}},
    };
    for (const Case& c : cases) {
        // New reports for each row keep the messages of one row out of the next.
        ValidationReport asset, sprite;
        AssetReferenceById<::Engine::GameObject>{c.id, AssetReference(c.guid)}.Validate(asset);
        SpriteAssetReferenceById{c.id, AssetReferenceSprite(c.guid)}.Validate(sprite);
        EXPECT_EQ(Messages(asset), c.asset) << "'" << c.id << "' " << c.guid;
        EXPECT_EQ(Messages(sprite), c.sprite) << "'" << c.id << "' " << c.guid;
    }
}

TEST(AssetReferenceByIdTest, SearchMatchesPartOfTheIdInAnyLetterCase) {
    // An empty search matches any entry that has an id, but an entry without an id matches
    // nothing, not even an empty search. The search text must lie inside the id and not the other
    // way round, so "abc" does not match "ab".
    struct Case {
        std::string id;
        std::string search;
        bool match;
    } cases[] = {
        {"Vampire_Cloak", "cLoA", true},
        {"Vampire_Cloak", "vampire_cloak", true},
        {"Vampire_Cloak", "hat", false},
        {"Vampire_Cloak", "", true},
        {"", "", false},
        {"", "x", false},
        {"ab", "abc", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((AssetReferenceById<::Engine::GameObject>{c.id, AssetReference()}.IsMatch(c.search)),
                  c.match)
            << c.id << " / " << c.search;
        EXPECT_EQ((SpriteAssetReferenceById{c.id, AssetReferenceSprite()}.IsMatch(c.search)), c.match)
            << c.id << " / " << c.search;
    }
}

TEST(ModuleConfigTest, ValidationCollectsEveryProblemOfTheThreeTablesInOrder) {
    using Core::Data::GlobalConfig::ModuleConfig;
    using Entry = AssetReferenceById<::Engine::GameObject>;
    ModuleConfig config;
    // Set first but reported last: the order of the messages comes from Validate and not from the
    // order of these calls.
    config.SetUIElementReferences(ModuleConfig::ReferenceTable(std::vector<std::shared_ptr<Entry>>{nullptr}));
    // The null entry gives one message and must not stop the walk, "ok" gives none, and "bad"
    // gives the key error: two messages from three entries.
    config.SetAssetsReferences(ModuleConfig::ReferenceTable(std::vector<std::shared_ptr<Entry>>{
        nullptr, std::make_shared<Entry>(Entry{"ok", AssetReference(kValid)}),
        std::make_shared<Entry>(Entry{"bad", AssetReference("x")})}));
    config.SetSpriteReferencesById(
        ModuleConfig::SpriteTable(std::vector<std::shared_ptr<SpriteAssetReferenceById>>{
            nullptr, std::make_shared<SpriteAssetReferenceById>(
                         SpriteAssetReferenceById{"", AssetReferenceSprite(kValid)})}));
    ValidationReport report;
    config.Validate(report);
    const std::string keyError = std::string(Utils::Validation::ValidationMessages::ReferenceKeyNotValid);
    // Two messages from the assets table, two from the sprites and one from the UI elements make
    // five.
    EXPECT_EQ(
        Messages(report),
        (std::vector<std::string>{"assetsReferencesById is null", "AssetReference error: " + keyError,
                                  "spriteReferencesById is null", "SpriteAssetReferenceById.Id IsNullOrEmpty",
                                  "uiElementReferencesById is null"}));
    // A configuration whose tables were never filled is valid: empty tables are not an error, only
    // null entries inside them are.
    ValidationReport none;
    ModuleConfig().Validate(none);
    EXPECT_TRUE(none.items.empty());
}

}  // namespace
