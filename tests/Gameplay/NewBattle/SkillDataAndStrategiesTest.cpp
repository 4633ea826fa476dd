/*
 * Checks the texts and predicates that SkillsUtils derives from a skill, the reading of a static
 * skill record, and the bookkeeping of a BattleStrategyData deck. The description tests pass a
 * lambda as translator, so the expected strings depend only on key names, line order and number
 * formatting. The deck tests build skills with Priced, change the deck, and compare the order
 * given by Ids with the mana and speed totals, which must follow each change. Where an error is
 * expected in the log, the CapturingLogSink is created before the call that logs it.
 */
#include <gtest/gtest.h>

#include "BattleFixtures.h"
#include "Engine/CapturingLogSink.h"
#include "Gameplay/Battle/Skills/SkillsUtils.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"

namespace {

using namespace BattleFixtures;
using Gameplay::Battle::Skills::SkillsUtils;
using Gameplay::Battle::Skills::StaticSkillData;
using Gameplay::NewBattle::Core::Strategies::BattleStrategyData;
using GameShared::Config::AmountDurationModifer;
using GameShared::Config::AmountDurationStat;
using GameShared::Config::MultiplierDurationModifer;
using GameShared::Config::MultiplierDurationStat;

TEST(SkillDescriptionTest, LinesInOrderWithShownDurationsAndPercentages) {
    SkillData s(SkillId("s", 1), -2);
    s.tempDefenceChange = 3;
    s.physicalDamage = 7;
    // Shown as a percentage rounded half to even: 0.125 is 12.5 and becomes 12, while 0.375 below
    // is 37.5 and becomes 38. Truncating would give 37 for the second, rounding half up 13 for the
    // first.
    s.lifeStealMultiplier = 0.125f;
    // The stat holds the duration first and the amount second. The text puts the amount first and
    // shows the duration one higher than stored, so {2, 5} reads "5 3".
    s.damageModifier = AmountDurationModifer{AmountDurationStat{2, 5}, std::nullopt};
    s.stunModifier = MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{1, 0.375f}};
    // The fake translation is the key without its prefix, so the result shows which key made each
    // line. Only modifier and stun keys get a second placeholder, because only those lines carry a
    // duration here.
    const auto text =
        SkillsUtils::GetSkillTranslatedFormattedDescription(s, false, [&](const std::string& k) {
            return std::optional<std::string>(
                k.substr(std::string("skills/skill_description_short_").size()) + " {0}" +
                (k.find("modifier") != std::string::npos || k.find("stun") != std::string::npos ? " {1}"
                                                                                                : ""));
        });
    EXPECT_EQ(
        text,
        "temp_defence 3\ndefence -2\ndamage 7\nlifesteal 12\ndamage_modifier_self 5 3\nstun_other 38 2\n");
    // With the flag set the long keys are looked up. A short key would translate to an empty text,
    // so six "L" lines mean that all six effects took the long form.
    const auto technical =
        SkillsUtils::GetSkillTranslatedFormattedDescription(s, true, [](const std::string& k) {
            return std::optional<std::string>(k.find("_long_") != std::string::npos ? "L" : "");
        });
    EXPECT_EQ(technical, "L\nL\nL\nL\nL\nL\n");
}

TEST(SkillDescriptionTest, LocationSkillsAndMissingTranslations) {
    SkillData s(SkillId("run", 1));
    s.locationSkillType = Gameplay::Battle::Skills::LocationSkillType::Passive;
    // A location skill shows the gain over normal speed, 1.25 giving 25, followed by the lifetime.
    // The physical damage set below must not add a line.
    s.speedMultiplier = 1.25f;
    s.lifetime = 10.0f;
    s.physicalDamage = 9;
    auto all = [](const std::string& k) { return std::optional<std::string>(k + " {0} {1}"); };
    EXPECT_EQ(SkillsUtils::GetSkillTranslatedFormattedDescription(s, false, all),
              "skills/skill_description_short_location_speed_passive 25 10\n");
    s.speedMultiplier = 0.0f;
    EXPECT_EQ(SkillsUtils::GetSkillTranslatedFormattedDescription(s, false, all), "");

    Engine::CapturingLogSink sink;
    SkillData d(SkillId("d", 1));
    d.physicalDamage = 1;
    // A missing translation must not throw: the line is left out and an error naming the key is
    // logged.
    EXPECT_EQ(SkillsUtils::GetSkillTranslatedFormattedDescription(
                  d, false, [](const std::string&) { return std::nullopt; }),
              "");
    EXPECT_TRUE(sink.Contains(
        Engine::LogType::Error,
        "SkillsUtils AppendFormat for key: skills/skill_description_short_damage with empty translation: "));
    EXPECT_EQ(SkillsUtils::ShortKeys().IgnoreNegativeEffectOtherKey,
              "skills/skill_description_short_ignore_effect_modifier_other");
    EXPECT_EQ(SkillsUtils::LongKeys().StunModifierSelfKey, "skills/skill_description_long_stun_self");
}

TEST(SkillDataTest, NegativeAndDamageTestsAndDebugTexts) {
    SkillData s(SkillId("s", 1));
    EXPECT_FALSE(SkillsUtils::IsNegative(s));
    s.defenceModifier = AmountDurationModifer{std::nullopt, AmountDurationStat{1, -3}};
    EXPECT_FALSE(SkillsUtils::IsNegative(s)) << "a defence modifier does not count";
    // The same stat as the defence modifier above, a duration of 1 and an amount of -3, now makes
    // the skill negative because it acts on speed.
    s.speedModifier = AmountDurationModifer{std::nullopt, AmountDurationStat{1, -3}};
    EXPECT_TRUE(SkillsUtils::IsNegative(s));
    // Tick damage alone is enough for a damage skill, as no physical damage is set here.
    s.tickDamage = AmountDurationModifer{std::nullopt, AmountDurationStat{1, 2}};
    EXPECT_TRUE(SkillsUtils::IsDamageSkill(s));
    EXPECT_EQ(SkillsUtils::ModifierToString(s.speedModifier), "OTHER: A: -3, D: 1");
    // The self part ends with a space even when no other part follows, and the comparison is
    // exact.
    EXPECT_EQ(SkillsUtils::ModifierToString(std::optional<MultiplierDurationModifer>(
                  MultiplierDurationModifer{MultiplierDurationStat{2, 0.5f}, std::nullopt})),
              "SELF: M: 0.5, D: 2 ");
    EXPECT_EQ(SkillsUtils::ModifierToString(std::optional<AmountDurationModifer>()), "");
}

TEST(SkillDataTest, StaticSkillsReadTheirRecordAndFallBackToTheStandByVisual) {
    auto c = Config("skill_pve_chat_hello", 4);
    c.TempDefence = 2;
    c.SelfDefenceChange = -1;
    c.NegativeEffectIgnoreModifier = MultiplierDurationModifer{MultiplierDurationStat{1, 0.5f}, std::nullopt};
    StaticSkillData skill(Record(c));
    EXPECT_EQ(skill.ToString(), "skill_pve_chat_hello:1");
    EXPECT_EQ(skill.TempDefenceChange(), 2);
    EXPECT_EQ(skill.DefenceChange(), -1);
    EXPECT_TRUE(skill.NegativeEffectIgnore().has_value());
    // The visual answers with the skill's own id, while its narrative key is the mock one.
    EXPECT_EQ(skill.Visual().Id(), "skill_pve_chat_hello");
    EXPECT_EQ(skill.Visual().NarrativeDescriptionLocalizationKey(), "skills/skill_mock_narrative");
    EXPECT_EQ(skill.Visual().AttackType(),
              Gameplay::NewBattle::CharacterAnimationType::Action_1_Attack_Direct);
}

// Static ids in deck order. The level is dropped, so two copies of one skill look the same here.
std::vector<std::string> Ids(const BattleStrategyData& data) {
    std::vector<std::string> ids;
    for (const auto& s : data.Skills()) ids.push_back(s->Id().StaticId);
    return ids;
}

// The priority is what the deck adds up as TotalSpeed, the mana cost what it adds up as TotalMana.
std::shared_ptr<SkillData> Priced(const std::string& id, std::uint32_t mana, std::uint32_t priority) {
    auto s = MakeSkill(id);
    s->manaCost = mana;
    s->priority = priority;
    return s;
}

TEST(BattleStrategyDataTest, TheDeckLimitAndTotals) {
    Engine::CapturingLogSink sink;
    std::vector<BattleStrategyData::SkillPtr> twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back(Priced("s" + std::to_string(i), 1, 2));
    BattleStrategyData deck("pve", GameShared::Config::DeckType::Pve);
    // SetSkills keeps ten of the twelve and logs one error for each of the two refused. The totals
    // count only the kept ones: 10 x 1 mana and 10 x 2 speed.
    deck.SetSkills(twelve);
    EXPECT_EQ(deck.Skills().size(), 10u);
    EXPECT_EQ(deck.TotalMana, 10u);
    EXPECT_EQ(deck.TotalSpeed, 20u);
    EXPECT_EQ(sink.Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(sink.Contains("Skills count for strategy is max"));

    // The constructor takes the list as it is, without the limit. AddSkill refuses only at a size
    // of exactly ten, so a deck of twelve still grows.
    BattleStrategyData longer("long", twelve, GameShared::Config::DeckType::Pve);
    EXPECT_EQ(longer.Skills().size(), 12u);
    longer.AddSkill(Priced("more", 1, 1));
    EXPECT_EQ(longer.Skills().size(), 13u) << "only exactly ten refuses";

    Gameplay::NewBattle::Core::Strategies::BattleStrategy strategy(deck);
    // An index past the end gives null, so 9 is the last valid one for ten skills.
    EXPECT_EQ(strategy.GetSkill(10), nullptr);
    EXPECT_NE(strategy.GetSkill(9), nullptr);
}

TEST(BattleStrategyDataTest, RemoveRearrangeAndReplace) {
    auto a = Priced("a", 1, 1), b = Priced("b", 2, 2), c = Priced("c", 3, 3), d = Priced("d", 4, 4),
         e = Priced("e", 5, 5);
    BattleStrategyData deck("pve", {a, b, c, d, e}, GameShared::Config::DeckType::Pve);
    // Two valid indices swap their skills: c and a change places and b stays. Moving c to the
    // front would have given c, a, b.
    deck.RearrangeSkills(2, 0);
    EXPECT_EQ(Ids(deck), (std::vector<std::string>{"c", "b", "a", "d", "e"}));
    // Index 7 is past the end, so the skill at index 1 is taken out and appended as the last one.
    deck.RearrangeSkills(7, 1);
    EXPECT_EQ(Ids(deck), (std::vector<std::string>{"c", "a", "d", "e", "b"}));

    auto a2 = Priced("a", 1, 1);
    // A second object with the id of a skill already in the deck. Removal goes by id and takes the
    // first match, so the older copy leaves even though a2 itself was passed.
    deck.AddSkill(a2);
    deck.RemoveSkill(a2);
    EXPECT_EQ(Ids(deck), (std::vector<std::string>{"c", "d", "e", "b", "a"})) << "the first copy goes";
    deck.AddSkill(a2);
    deck.RemoveSkill(SkillId("a", 1));
    EXPECT_EQ(Ids(deck), (std::vector<std::string>{"c", "d", "e", "b"}));
    // The rest is c, d, e and b, so 3 + 4 + 5 + 2.
    EXPECT_EQ(deck.TotalMana, 14u);

    Engine::CapturingLogSink sink;
    deck.RemoveSkill(Priced("zzz", 0, 0));
    EXPECT_TRUE(sink.Contains(Engine::LogType::Error, "Strategy doesn't contain skill zzz:1"));

    // The new skill takes the place of the old one and the totals follow: mana 14 - 4 + 10 = 20,
    // speed 14 - 4 + 0 = 10.
    deck.ReplaceSkill(d, Priced("d2", 10, 0));
    EXPECT_EQ(Ids(deck), (std::vector<std::string>{"c", "d2", "e", "b"}));
    EXPECT_EQ(deck.TotalMana, 20u);
    EXPECT_EQ(deck.TotalSpeed, 10u);
    EXPECT_FALSE(deck.HasAttackSkill());
    deck.AddSkill(MakeSkill("hit", 3));
    EXPECT_TRUE(deck.HasAttackSkill());
    BattleStrategyData::SkillPtr found;
    // The match is by id, and the out parameter receives the deck's own skill: the probe is made
    // without damage, yet the found one has 3.
    EXPECT_TRUE(deck.HasSkill(*MakeSkill("hit"), &found));
    EXPECT_EQ(found->PhysicalDamage(), 3u);
}

}  // namespace
