/*
 * Checks how skill, equipment and PvP statics interpret their configs: which skills count as
 * harmful, how weighted tables pick a skill or rarity, how seconds become milliseconds and when a
 * perk reference is resolved. The random tests replace the generator with ScriptedRandom, which is
 * given the draws to return and records in Bounds the upper limit asked for each time. Checking
 * both the result and Bounds pins down the weight total as well as the winner. The equipment test
 * goes through Statics, since a perk can be looked up only among registered records.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "Network/GameShared/Static/Core/PvpStatic.h"
#include "Network/GameShared/Static/Core/RandomClanSkillStatic.h"
#include "Network/GameShared/Static/Core/RandomSectSkillStatic.h"
#include "Network/GameShared/Static/Core/SkillCommonStatic.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Core/SkillUpgradeStatic.h"
#include "Network/GameShared/Static/ScriptedRandom.h"
#include "Network/GameShared/Static/StaticTables.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/Static/WeightedChoice.h"

namespace {

using namespace GameShared::Config;
using namespace GameShared::Static::Core;
using GameShared::Static::KeyNotFoundException;
using GameShared::Static::Statics;
using GameShared::Static::WeightedChoiceException;
using GameShared::User::Data::RivuruvClan;
using GameShared::User::Data::RivuruvSect;
using StaticsTestSupport::ScriptedRandom;

// Builds a modifier that acts on the other side and leaves the first side absent. The arguments
// come as amount, duration, while AmountDurationStat takes duration first, so the two are swapped
// here.
AmountDurationModifer OtherSide(std::int32_t amount, std::uint32_t duration) {
    return AmountDurationModifer{std::nullopt, AmountDurationStat{duration, amount}};
}

// IsMakesDamage needs physical damage or a positive tick on the target that lasts at least one
// turn. IsNegativeEffect is wider: it also holds for defence damage, defence ignore, life steal, a
// negative damage or speed modifier, and a stun or lost control on the target. Effects placed on
// the first side only must trigger neither.
TEST(SkillStaticTest, DamageAndNegativeEffectFollowTheTargetSideOfEachEffect) {
    struct Case {
        const char* name;
        // A plain function pointer suffices because the lambdas in the table capture nothing.
        void (*edit)(SkillConfig&);
        bool damage;
        bool negative;
    };
    // Tick damage of 5 counts with two turns but not with zero, and -5 is healing, so it does not
    // count. The weakening case, by contrast, has duration 0 and is still negative: for that
    // modifier the sign decides.
    const std::vector<Case> cases = {
        {"nothing", [](SkillConfig&) {}, false, false},
        {"physical damage", [](SkillConfig& c) { c.PhysicalDamage = 3; }, true, true},
        {"tick damage without turns", [](SkillConfig& c) { c.TickDamage = OtherSide(5, 0); }, false, false},
        {"tick damage for two turns", [](SkillConfig& c) { c.TickDamage = OtherSide(5, 2); }, true, true},
        {"healing tick", [](SkillConfig& c) { c.TickDamage = OtherSide(-5, 2); }, false, false},
        {"tick on self only",
         [](SkillConfig& c) {
             // The same amount and duration as the two-turn case above, but on the first side,
             // which shows that the side alone changes the answer.
             c.TickDamage = AmountDurationModifer{AmountDurationStat{2, 5}, std::nullopt};
         },
         false, false},
        {"defence damage", [](SkillConfig& c) { c.DefenceDamage = 1; }, false, true},
        {"defence ignore", [](SkillConfig& c) { c.DefenceIgnore = 1; }, false, true},
        {"life steal", [](SkillConfig& c) { c.LifeStealMultiplier = 0.1f; }, false, true},
        {"weakening", [](SkillConfig& c) { c.DamageModifier = OtherSide(-1, 0); }, false, true},
        {"strengthening the target", [](SkillConfig& c) { c.DamageModifier = OtherSide(1, 3); }, false,
         false},
        {"slowing", [](SkillConfig& c) { c.SpeedModifier = OtherSide(-2, 1); }, false, true},
        {"lowering defence", [](SkillConfig& c) { c.DefenceModifier = OtherSide(-4, 2); }, false, false},
        {"stun of any values",
         [](SkillConfig& c) {
             // A default stat is enough here: the presence of the target side decides, not its
             // multiplier or duration.
             c.StunModifier = MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{}};
         },
         false, true},
        {"self stun",
         [](SkillConfig& c) {
             c.StunModifier = MultiplierDurationModifer{MultiplierDurationStat{1, 1}, std::nullopt};
         },
         false, false},
        {"lost control",
         [](SkillConfig& c) {
             c.LostControl = DurationModifer{std::nullopt, DurationStat{}};
         },
         false, true},
        {"ignoring negative effects",
         [](SkillConfig& c) {
             c.NegativeEffectIgnoreModifier =
                 MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{2, -1}};
         },
         false, false},
        {"temporary defence", [](SkillConfig& c) { c.TempDefence = -3; }, false, false},
    };
    for (const auto& c : cases) {
        // A fresh config for each case keeps one edit from leaking into the next.
        SkillConfig config;
        config.StaticId = "s";
        c.edit(config);
        const SkillStatic skill(config);
        EXPECT_EQ(skill.IsMakesDamage(), c.damage) << c.name;
        EXPECT_EQ(skill.IsNegativeEffect(), c.negative) << c.name;
    }
}

TEST(SkillStaticTest, KeyedByIdAndLevelWithTheRecordCopied) {
    SkillConfig config;
    config.StaticId = "fang";
    config.Level = 3;
    config.ManaCost = 4;
    config.Deck = DeckType::Pvp;
    config.Clan = RivuruvClan::Vizari;
    config.CooldownSeconds = 1.5f;
    const SkillStatic skill(config);
    // The static's StaticId joins the config's separate id and level, so two levels of one skill
    // have different keys.
    EXPECT_EQ(skill.StaticId, SkillId("fang", 3));
    EXPECT_EQ(skill.ManaCost, 4u);
    EXPECT_EQ(skill.Deck, DeckType::Pvp);
    EXPECT_EQ(skill.Clan, RivuruvClan::Vizari);
    EXPECT_FALSE(skill.Sect.has_value());
    EXPECT_FLOAT_EQ(skill.CooldownSeconds, 1.5f);
}

// Entry i gets the given weight, level i + 1 and skill names ending in i, so a returned SkillId
// tells which entry won. The three names stand in clan order: Ghoul, Integrin, Aristo.
RandomClanSkillConfig ClanTable(std::vector<std::int32_t> weights) {
    RandomClanSkillConfig config{"clan_table", {}};
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const std::string n = std::to_string(i);
        config.Entries.push_back({"e" + n,
                                  weights[i],
                                  static_cast<std::int32_t>(i + 1),
                                  {"ghoul" + n, "integrin" + n, "aristo" + n}});
    }
    return config;
}

// Weights 1, 1 and 2 add up to 4. Draw 0 falls to entry 0, draw 1 to entry 1, and draws 2 and 3
// both to entry 2, whose level is 3.
TEST(RandomClanSkillStaticTest, EveryDrawGoesToTheEntryItsWeightCovers) {
    const RandomClanSkillStatic table(ClanTable({1, 1, 2}));
    const std::vector<SkillId> expected = {
        {"integrin0", 1}, {"integrin1", 2}, {"integrin2", 3}, {"integrin2", 3}};
    for (int draw = 0; draw < 4; ++draw) {
        ScriptedRandom random({draw});
        EXPECT_EQ(table.GetSkillId(RivuruvClan::Integrin, random), expected[draw]) << draw;
        // Exactly one draw is made, with the weight total as its limit.
        EXPECT_EQ(random.Bounds, std::vector<int>{4});
    }
}

TEST(RandomClanSkillStaticTest, OneEntryNeedsNoDrawAndBadClansFail) {
    // With a single entry the result is certain, so the generator must not be touched, whatever
    // the weight; the empty script and empty Bounds check that.
    const RandomClanSkillStatic single(ClanTable({7}));
    ScriptedRandom random;
    EXPECT_EQ(single.GetSkillId(RivuruvClan::Aristo, random), SkillId("aristo0", 1));
    EXPECT_TRUE(random.Bounds.empty());
    try {
        // Gipsy lies above the highest accepted clan value, so the call is refused with a message
        // naming the clan and the limit.
        single.GetSkillId(RivuruvClan::Gipsy, random);
        ADD_FAILURE() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unexpected clan Gipsy above max 9");
    }
    // Within the bound but past the entry's list.
    EXPECT_THROW(single.GetSkillId(RivuruvClan::Lunacy, random), std::out_of_range);
    // An empty table fails on its missing weights, even though a draw is available.
    ScriptedRandom none({0});
    EXPECT_THROW(RandomClanSkillStatic(ClanTable({})).GetSkillId(RivuruvClan::Ghoul, none),
                 WeightedChoiceException);
}

// Entry a has weight 1 and level 2, entry b weight 2 and level 5. Each lists one skill per sect in
// the order Pluto, Lyssa, Melinoe, followed by the skill used when no sect is given.
RandomSectSkillConfig SectTable() {
    return RandomSectSkillConfig{"sect_table",
                                 {{"a", 1, 2, {"pluto_a", "lyssa_a", "melinoe_a"}, "none_a"},
                                  {"b", 2, 5, {"pluto_b", "lyssa_b", "melinoe_b"}, "none_b"}}};
}

TEST(RandomSectSkillStaticTest, SkillBySectOrTheNoSectSkillOfTheDrawnEntry) {
    const RandomSectSkillStatic table(SectTable());
    struct Case {
        std::optional<RivuruvSect> sect;
        int draw;
        SkillId expected;
    };
    // The total weight is 3: draw 0 picks entry a, draws 1 and 2 pick entry b. The sect then
    // selects the skill inside that entry, and the level comes from the entry in both situations.
    const std::vector<Case> cases = {
        {std::nullopt, 0, {"none_a", 2}},
        {std::nullopt, 1, {"none_b", 5}},
        {std::nullopt, 2, {"none_b", 5}},
        {RivuruvSect::Pluto, 0, {"pluto_a", 2}},
        {RivuruvSect::Melinoe, 1, {"melinoe_b", 5}},
        {RivuruvSect::Lyssa, 2, {"lyssa_b", 5}},
    };
    for (const auto& c : cases) {
        ScriptedRandom random({c.draw});
        EXPECT_EQ(table.GetSkillId(c.sect, random), c.expected) << c.draw;
        EXPECT_EQ(random.Bounds, std::vector<int>{3});
    }
    // A valid draw is scripted so that the failure can come only from the sect.
    ScriptedRandom random({0});
    try {
        // 3 is the first value past the three sects; it has no name, so the message shows the
        // number.
        table.GetSkillId(static_cast<RivuruvSect>(3), random);
        ADD_FAILURE() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unexpected sect 3 above max 2");
    }
}

// A weight's position in the list is its rarity. Positions below the minimum are left out, and the
// flag chooses between the two weight lists.
TEST(SkillCommonStaticTest, BoosterRarityDrawsFromTheMinimumRarityOnByWeight) {
    SkillCommonConfig config;
    config.BoosterRarityRandom = {60, 30, 10};
    config.BoosterRarityDefined = {0, 5, 0, 2};
    const SkillCommonStatic common(config);
    struct Case {
        std::uint32_t minRarity;
        bool defined;
        int bound;
        std::map<std::uint32_t, int> wins;
    };
    // With minimum 1 the first list leaves 30 + 10 = 40, so rarity 1 wins 30 draws and rarity 2
    // wins 10. In the second list rarities 0 and 2 weigh nothing; minimum 2 therefore leaves only
    // rarity 3 with its weight of 2.
    const std::vector<Case> cases = {
        {0, false, 100, {{0, 60}, {1, 30}, {2, 10}}},
        {1, false, 40, {{1, 30}, {2, 10}}},
        {2, false, 10, {{2, 10}}},
        {0, true, 7, {{1, 5}, {3, 2}}},
        {2, true, 2, {{3, 2}}},
    };
    for (const auto& c : cases) {
        std::map<std::uint32_t, int> wins;
        // Walking through each possible draw makes the win counts equal to the weights exactly,
        // with no statistical tolerance.
        for (int draw = 0; draw < c.bound; ++draw) {
            ScriptedRandom random({draw});
            ++wins[common.GetRandomBoosterRarity(c.minRarity, c.defined, random)];
            // A draw is expected even when a single rarity can still win, as with minimum 2 and
            // bound 10.
            EXPECT_EQ(random.Bounds, std::vector<int>{c.bound});
        }
        EXPECT_EQ(wins, c.wins) << "min " << c.minRarity << " defined " << c.defined;
    }
}

TEST(SkillCommonStaticTest, BoosterRarityEdges) {
    SkillCommonConfig config;
    config.BoosterRarityRandom = {60};
    config.BoosterRarityDefined = {4, 0, 0};
    const SkillCommonStatic common(config);
    ScriptedRandom random;
    // A list with one weight returns rarity 0 without a draw, even though the requested minimum is
    // 3.
    EXPECT_EQ(common.GetRandomBoosterRarity(3, false, random), 0u);
    EXPECT_TRUE(random.Bounds.empty());
    // Minimum 1 leaves just the two zero weights, and minimum 3 starts past the end of the list.
    // Both leave a total of zero, which must raise an error instead of returning a rarity.
    for (std::uint32_t minRarity : {1u, 3u}) {
        ScriptedRandom draws({0});
        EXPECT_THROW(common.GetRandomBoosterRarity(minRarity, true, draws), WeightedChoiceException)
            << minRarity;
    }
}

TEST(SkillUpgradeAndPvpStaticTest, PricesByRarityAndDurationsFromSeconds) {
    // The first number is the key; the five after it become the price array, indexed by rarity.
    const SkillUpgradeStatic upgrade(SkillUpgradeConfig{4, 1, 2, 3, 4, 5});
    EXPECT_EQ(upgrade.StaticId, 4u);
    EXPECT_EQ(upgrade.PriceByRarity, (std::array<std::uint32_t, 5>{1, 2, 3, 4, 5}));

    using std::chrono::milliseconds;
    // Seconds are rounded to the nearest millisecond, not cut off: 0.0005 gives 1 and 0.0015 gives
    // 2, where truncation would give 0 and 1.
    const std::vector<std::pair<float, milliseconds>> cases = {
        {0.3333f, milliseconds(333)}, {0.0f, milliseconds(0)},    {2.5f, milliseconds(2500)},
        {0.0005f, milliseconds(1)},   {0.0015f, milliseconds(2)}, {30.0f, milliseconds(30000)}};
    for (const auto& [seconds, expected] : cases) {
        PvpConfig config;
        config.TickPeriodSeconds = seconds;
        config.TimeToStepSeconds = seconds;
        const PvpStatic pvp(config);
        EXPECT_EQ(pvp.TickPeriod, expected) << seconds;
        EXPECT_EQ(pvp.TimeToStep, expected) << seconds;
    }
}

TEST(EquipmentStaticTest, ThePerkIsResolvedWhenReadAndAbsentWithoutOne) {
    SharedConfigRoot root;
    // The collar names a perk whose skill is not in the root yet, and the sword has none.
    // Initialize must accept both.
    root.Equipment = {EquipmentConfig{IdLevel("collar", 1), SkillId("bite", 2), "pet"},
                      EquipmentConfig{IdLevel("sword", 1), std::nullopt, "hand"}};
    Statics statics;
    statics.Initialize(root);
    const auto collar = statics.Get<EquipmentStatic>(IdLevel("collar", 1));
    const auto sword = statics.Get<EquipmentStatic>(IdLevel("sword", 1));
    EXPECT_FALSE(sword->PvePerk.has_value());
    EXPECT_EQ(sword->Slot, "hand");
    ASSERT_TRUE(collar->PvePerk.has_value());
    // The reference's key can be read without a lookup; the lookup happens in Value, which is why
    // the missing skill shows up there and not during Initialize.
    EXPECT_EQ(collar->PvePerk->StaticId, SkillId("bite", 2));
    EXPECT_THROW(collar->PvePerk->Value(), KeyNotFoundException);  // no such skill yet

    SkillConfig bite;
    bite.StaticId = "bite";
    bite.Level = 2;
    bite.ManaCost = 9;
    root.Skills = {bite};
    // Initializing again rebuilds the records from the extended root, so the collar is fetched
    // anew below instead of reusing the earlier pointer.
    statics.Initialize(root);
    const auto rebuilt = statics.Get<EquipmentStatic>(IdLevel("collar", 1));
    EXPECT_EQ(rebuilt->PvePerk->Value()->ManaCost, 9u);
}

}  // namespace
