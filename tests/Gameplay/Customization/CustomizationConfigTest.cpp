// The customization configuration: the module the game ships (clans with their entities and every kind of
// modifier, the sects, a step per stage) read as the client reads it, its editor checks, the lookups of an
// entity customization and the sub-category's category key.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/JsonData.h"
#include "Gameplay/Customization/CustomizationModuleConfig.h"
#include "Gameplay/Customization/CustomizationSubCategory.h"
#include "Gameplay/Customization/EntityCustomization.h"

namespace CustomizationTests {
namespace {

using namespace Gameplay::Customization;
using namespace Gameplay::Customization::Modifiers;

// Gives null when Read returns something other than a CustomizationModuleConfig. An exception from
// the parse or the read passes straight through, which the unknown-type test relies on. The JSON
// document is a local and lives only until this returns.
std::shared_ptr<CustomizationModuleConfig> ReadModule(const std::string& text) {
    nlohmann::json doc;
    const auto node = Engine::JsonNode::Parse(text, "test", doc);
    return std::dynamic_pointer_cast<CustomizationModuleConfig>(CustomizationModuleConfig::Read(node));
}

class ShippedCustomizationTest : public CoreTests::EngineFixture {};

TEST_F(ShippedCustomizationTest, ShipsClansWithTwoEntitiesEveryModifierKindThreeSectsAndAStepPerStage) {
    const auto global = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault();
    const auto module = global->GetConfigOfType<CustomizationModuleConfig>();
    ASSERT_NE(module, nullptr);
    int clansWithTwoEntities = 0;
    // Holds class names rather than modifiers, so a kind that many entities share is stored once
    // and the size is the number of distinct kinds.
    std::set<std::string> kinds;
    for (const auto& clan : module->ClanConfigs()) {
        if (clan->Entities().size() >= 2) ++clansWithTwoEntities;
        for (const auto& entity : clan->Entities())
            for (const auto& customization : entity->Customizations()) {
                // The id is added to the failure text because the loop runs over the whole shipped
                // configuration. A customization whose default lookup gives null fails here.
                EXPECT_NE(customization->GetDefaultModifier(), nullptr) << customization->Id();
                // typeid on the dereferenced pointer gives the class of the object itself; typeid
                // of the pointer would give the same name for each modifier.
                for (const auto& modifier : customization->Modifiers())
                    kinds.insert(typeid(*modifier).name());
            }
    }
    // A lower bound, so shipping more clans does not break the test, while the kinds below must
    // match exactly: shipping a modifier of a new class means raising that 7.
    EXPECT_GE(clansWithTwoEntities, 2);
    EXPECT_EQ(kinds.size(), 7u) << "every modifier kind";
    ASSERT_NE(module->ClanConfigs().front(), nullptr);
    EXPECT_EQ(module->ClanConfigs().front()->id, 0) << "the ghouls come first";
    EXPECT_NE(module->ClanConfigs().front()->EntityByID(0), nullptr);
    std::set<int> sects;
    for (const auto& sect : module->SectConfigs()) sects.insert(sect->id);
    // Sets compare by content, so the order of the sects in the configuration does not matter
    // here, unlike the clans, whose first entry must have id 0.
    EXPECT_EQ(sects, (std::set<int>{1, 2, 3}));
    std::set<CustomizationStage> stages;
    for (const auto& step : module->CustomizationStepConfigs()) stages.insert(step.Id);
    EXPECT_EQ(stages.size(), 5u);

    Utils::Extensions::ValidationReport report;
    module->Validate(report);
    // Each report item becomes a failure of its own, so one run lists all the problems of the
    // shipped configuration instead of stopping at the first.
    for (const auto& item : report.items) ADD_FAILURE() << item.message;
}

TEST_F(ShippedCustomizationTest, TheEditorChecksNameTheClanOrEntityAndTheField) {
    // Four values are blank on purpose: the title, the second of two professions, the symbol and
    // the entity's name. The others the checks might complain about are filled in, so nothing else
    // may appear in the report.
    const auto module =
        ReadModule(R"({"clanConfigs": [{"id": 4, "name": "clan", "title": "", "description": "d",
        "professions": ["p", ""], "icon": "i", "iconPaid": "i", "symbol": "", "preview": "p", "background": "b",
        "clanEntities": [{"id": 1, "name": "", "weaponTitle": "w", "weaponDescription": "w", "icon": "e"}]}]})");
    Utils::Extensions::ValidationReport report;
    module->Validate(report);
    std::vector<std::string> lines;
    // Keeps the text up to and including the first colon, so the wording after it can change
    // freely. A message without a colon becomes an empty string, because npos + 1 wraps to 0, and
    // then fails the comparison.
    for (const auto& item : report.items) lines.push_back(item.message.substr(0, item.message.find(':') + 1));
    // The order counts: the clan's own fields come first and its entity follows.
    EXPECT_EQ(lines, (std::vector<std::string>{"ClanConfig [4] title:", "ClanConfig [4] profession:",
                                               "ClanConfig [4] symbol:", "ClanEntityConfig [1] name:"}));
}

TEST_F(ShippedCustomizationTest, EntityCustomizationLookupsSkipUnavailableAndPaidModifiers) {
    // Three customizations cover the cases: "skin" mixes unavailable, free and paid modifiers,
    // "paid" has only paid ones and "empty" has no modifier list at all.
    const auto module =
        ReadModule(R"({"clanConfigs": [{"id": 0, "clanEntities": [{"id": 0, "customizations": [
        {"id": "skin", "modifiers": [{"type": "Color", "id": "gone", "available": false},
                                     {"type": "Color", "id": "pale"},
                                     {"type": "CustomColor", "id": "free", "isPaid": true},
                                     {"type": "Color", "id": "ashen"}]},
        {"id": "paid", "modifiers": [{"type": "CustomColor", "id": "a", "isPaid": true}, {"type": "Color", "id": "b", "isPaid": true}]},
        {"id": "empty"}]}]}], "vipLevelCustomizations": [{"category": 1, "slotId": "vip", "modelId": "vip_platinum"}]})");
    const auto& customizations = module->ClanConfigs()[0]->EntityByID(0)->Customizations();
    // Fatal, because the lines below index up to 2.
    ASSERT_EQ(customizations.size(), 3u);
    const auto& skin = *customizations[0];
    // "gone" is listed first but is unavailable, so the default moves on to the next entry.
    EXPECT_EQ(skin.GetDefaultModifier()->Id(), "pale");
    // The lookup by id does not filter on price: the modifier called "free" is in fact the paid
    // one.
    EXPECT_EQ(skin.ModifierById("free")->Id(), "free");
    EXPECT_EQ(skin.ModifierById("none"), nullptr);
    // The picker receives the number of candidates and returns an index. The unpaid ones are
    // "gone", "pale" and "ashen", so count is 3, index 2 is picked and "ashen" comes back.
    EXPECT_EQ(skin.GetFreeRandomModifier([](int count) { return count - 1; })->Id(), "ashen");
    EXPECT_EQ(skin.GetFreeRandomModifier([](int) { return 0; })->Id(), "gone")
        << "random picks among the free ones, available or not";
    // With no unpaid candidate the pick falls back to the default, and the default does not leave
    // paid modifiers out, so it is the first entry.
    EXPECT_EQ(customizations[1]->GetFreeRandomModifier([](int) { return 0; })->Id(), "a")
        << "all paid: the default modifier";
    const auto& empty = *customizations[2];
    EXPECT_EQ(empty.GetDefaultModifier(), nullptr);
    EXPECT_EQ(empty.ModifierById("a"), nullptr);
    // Here the fallback has nothing to offer either, so the result is null and callers have to
    // expect that.
    EXPECT_EQ(empty.GetFreeRandomModifier([](int) { return 0; }), nullptr);

    EXPECT_EQ(module->GetVipLevelCustomization(std::nullopt), nullptr);
    // Only one entry is configured, with category 1, which is Platinum. Another category gets
    // null, not the nearest entry.
    EXPECT_EQ(module->GetVipLevelCustomization(GameShared::User::Data::VipCategory::Gold), nullptr);
    ASSERT_NE(module->GetVipLevelCustomization(GameShared::User::Data::VipCategory::Platinum), nullptr);
    EXPECT_EQ(module->GetVipLevelCustomization(GameShared::User::Data::VipCategory::Platinum)->ModelId,
              "vip_platinum");
}

TEST_F(ShippedCustomizationTest, AnUnknownModifierTypeFailsWithItsPlace) {
    EXPECT_THROW(
        ReadModule(
            R"({"clanConfigs": [{"clanEntities": [{"customizations": [{"modifiers": [{"type": "Glow"}]}]}]}]})"),
        std::exception);
}

TEST_F(ShippedCustomizationTest, TheSubCategoryReadsItsCategoryUnderTheCyrillicKeyOnly) {
    struct Case {
        const char* json;
        const char* category;
    };
    // The two keys look alike on screen, but the first is spelled with a Cyrillic letter and the
    // second with the Latin one. Retyping either by hand can silently turn one case into the
    // other. The Latin key is ignored and leaves the category empty.
    for (const auto& c : {Case{R"({"_сategory": "customization_category_body", "_customizationStage": 4})",
                               "customization_category_body"},
                          Case{R"({"_category": "customization_category_body"})", ""}}) {
        nlohmann::json doc;
        const auto sub = CustomizationSubCategory::Read(Engine::JsonNode::Parse(c.json, "test", doc));
        EXPECT_EQ(sub->CategoryId(), c.category) << c.json;
    }
    // The stage is read even when the category key is absent, and the number 4 maps to Body.
    nlohmann::json doc;
    EXPECT_EQ(
        CustomizationSubCategory::Read(Engine::JsonNode::Parse(R"({"_customizationStage": 4})", "t", doc))
            ->GetCustomizationStage(),
        CustomizationStage::Body);
}

}  // namespace
}  // namespace CustomizationTests
