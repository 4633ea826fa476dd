// The skills module as the configuration files write it, and the shipped module against the checked-in
// static data.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Engine/JsonData.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Support/ConfigRootJson.h"

namespace {

using namespace Gameplay::Battle::Skills;

// The cast gives null when Read returns nothing or another config type, so a caller asserts on the
// result before using it. doc is destroyed on return, so the config may keep nothing that points
// into it.
std::shared_ptr<SkillsModuleConfig> Parse(const std::string& text) {
    nlohmann::json doc;
    return std::dynamic_pointer_cast<SkillsModuleConfig>(
        SkillsModuleConfig::Read(Engine::JsonNode::Parse(text, "skills_module.json", doc)));
}

TEST(SkillsModuleConfigTest, TheReaderTakesRaritiesDeckTypesCategoriesAndSortTypes) {
    // The second record of a list is cut down to its key where defaults matter: "mist" has no
    // level, rarity 0 has no isAvailable and deck type 0 has no texts.
    const auto read = Parse(R"({"type": "SkillsModuleConfig", "mergeEnabled": true,
        "playerInitialSkills": [{"id": "fang", "level": 2}, {"id": "mist"}],
        "skillLevels": [
          {"rarity": 3, "localization": "r/3", "tagLocalization": "t/3", "isAvailable": true,
           "colorsPreset": [{"id": "frame", "color": [1, 0, 0]}]},
          {"rarity": 0}],
        "skillsDeckCategories": [{"category": 2, "icon": "off", "localization": "c/2"}],
        "skillsDeckTypes": [{"deckType": 1, "icon": "pvp", "localization": "d/1", "tagLocalization": "dt/1"},
                            {"deckType": 0}],
        "skillSortTypes": [{"sortType": 4, "localization": "s/4"}]})");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->mergeEnabled);
    ASSERT_EQ(read->playerInitialSkills.size(), 2u);
    EXPECT_EQ(read->playerInitialSkills[0].Id(), SkillId("fang", 2));
    EXPECT_EQ(read->playerInitialSkills[1].Id(), SkillId("mist", 1)) << "a level defaults to 1";

    // The lookup goes by the rarity value, not by the position in the list. Rarity 3 is written
    // first and 0 second, so asking for 1 must give null although a record stands at index 1.
    const SkillRarity* rare = read->GetSkillRarity(3);
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->localization, "r/3");
    EXPECT_EQ(rare->tagLocalization, "t/3");
    EXPECT_TRUE(rare->isAvailable);
    EXPECT_NE(rare->colorsPreset.GetConfig("frame"), nullptr);
    const SkillRarity* common = read->GetSkillRarity(0);
    ASSERT_NE(common, nullptr);
    EXPECT_FALSE(common->isAvailable);
    EXPECT_EQ(read->GetSkillRarity(1), nullptr);

    ASSERT_EQ(read->skillsDeckCategories.size(), 1u);
    // The files store these enums as plain numbers: category 2 is Deactivated, deck type 1 is Pvp
    // and 0 is Pve, sort type 4 is LostControl. Renumbering an enumerator would change what
    // existing configuration means.
    EXPECT_EQ(read->skillsDeckCategories[0].Category, SkillsCategory::Deactivated);
    EXPECT_EQ(read->skillsDeckCategories[0].Icon, "off");
    ASSERT_EQ(read->skillsDeckTypes.size(), 2u);
    EXPECT_EQ(read->skillsDeckTypes[0].DeckType, DeckType::Pvp);
    EXPECT_EQ(read->skillsDeckTypes[0].TagLocalization, "dt/1");
    EXPECT_EQ(read->skillsDeckTypes[1].DeckType, DeckType::Pve);
    ASSERT_EQ(read->skillSortTypes.size(), 1u);
    EXPECT_EQ(read->skillSortTypes[0].SortType, SkillSortType::LostControl);

    // A module with nothing but its type is still read: the flag falls back to false and the lists
    // stay empty.
    const auto empty = Parse(R"({"type": "SkillsModuleConfig"})");
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->mergeEnabled);
    EXPECT_TRUE(empty->skillsDeckTypes.empty());
}

// The strategies screens need both deck types; every skill of the static data draws its rarity's tag; the
// start strategy fits the limits of every power level a new player can have.
TEST(SkillsModuleConfigTest, TheShippedModuleCoversTheCheckedInSkillsAndThePowerLevelsSetDeckLimits) {
    const auto global = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault();
    const auto shipped = global->GetConfigOfType<SkillsModuleConfig>();
    ASSERT_NE(shipped, nullptr);
    // Collecting into a set makes the order and repeats irrelevant, so the comparison fails only
    // on a missing or an extra deck type.
    std::set<DeckType> deckTypes;
    for (const auto& record : shipped->skillsDeckTypes) deckTypes.insert(record.DeckType);
    EXPECT_EQ(deckTypes, (std::set<DeckType>{DeckType::Pve, DeckType::Pvp}));

    const auto root = ConfigRootJson::CheckedInRoot();
    for (const auto& skill : root.Skills)
        EXPECT_NE(shipped->GetSkillRarity(skill.Rarity), nullptr)
            << skill.StaticId.Str() << " rarity " << skill.Rarity;

    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(root.PowerLevels.empty());
    for (const auto& level : root.PowerLevels) {
        SCOPED_TRACE(level.StaticId);
        EXPECT_GE(level.StrategySlotsPve, 1u);
        EXPECT_GE(level.StrategySlotsPvp, 1u);
        for (const auto* deck : {&root.UserStart.DeckPve, &root.UserStart.DeckPvp}) {
            std::uint32_t mana = 0;
            std::uint32_t speed = 0;
            // A deck entry names a skill by static id and level together, since the cost belongs
            // to one level of a skill. Skills costing 2 and 3 mana, for instance, need a
            // StrategyMana of at least 5.
            for (const auto& id : *deck)
                for (const auto& skill : root.Skills)
                    if (skill.StaticId == id.StaticId && skill.Level == id.Level) {
                        mana += skill.ManaCost;
                        speed += skill.Priority;
                    }
            // A total equal to the limit still fits.
            EXPECT_LE(mana, level.StrategyMana);
            EXPECT_LE(speed, level.StrategyPriority);
        }
    }
}

}  // namespace
