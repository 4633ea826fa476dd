/*
 * Checks the wire bytes of the skill, PvP, PvE, equipment, phrase and emote settings in two ways.
 * GoldenCases pairs a value with hand-written MessagePack bytes and a check on named members, and
 * GoldenRecords::RunGolden takes each of these. FilledCases sends filled records through
 * RunRoundTrip, which needs no expected member values. A record is an array indexed by key, so
 * both tables follow key order and have to change together with a record's keys. The last test
 * covers input that does not come back unchanged, so it fits neither table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Network/GameShared/Config/ConfigRecordShapes.h"
#include "Network/GameShared/Config/EmoteConfig.h"
#include "Network/GameShared/Config/EquipmentConfig.h"
#include "Network/GameShared/Config/PhraseConfig.h"
#include "Network/GameShared/Config/PveConfig.h"
#include "Network/GameShared/Config/PvpConfig.h"
#include "Network/GameShared/Config/RandomClanSkillConfig.h"
#include "Network/GameShared/Config/RandomSectSkillConfig.h"
#include "Network/GameShared/Config/SkillCommonConfig.h"
#include "Network/GameShared/Config/SkillConfig.h"
#include "Network/GameShared/Config/SkillUpgradeConfig.h"
#include "Network/GameShared/GoldenRecordCase.h"

namespace {

using namespace GameShared::Config;
using namespace ConfigShapes;
using GameShared::User::Data::RivuruvClan;
using GameShared::User::Data::RivuruvSect;
using GoldenRecords::Golden;
using GoldenRecords::GoldenCase;

// Starting value shared by both skill cases. Members not assigned here keep their defaults and
// appear in the expected bytes as zero, false or nil, for example 0x00 at keys 5, 9 and 10. A
// change here has to be repeated in PlainSkillHead for keys 0 to 11, and in the tail bytes of both
// cases for the later keys.
SkillConfig PlainSkill() {
    SkillConfig s;
    s.StaticId = "fang";
    s.Level = 2;
    s.Visual = "v";
    s.Priority = 1;
    s.ManaCost = 3;
    s.Deck = DeckType::Pvp;
    // A negative value shows that the member is signed: -2 is the single byte 0xFE at key 7.
    s.SelfDefenceChange = -2;
    s.PhysicalDamage = 10;
    s.LifeStealMultiplier = 0.5f;
    s.TargetType = SkillTargetType::Multiple;
    s.IsInventorySkill = true;
    s.Rarity = 4;
    s.LocationSkillType = LocationSkillType::Active;
    s.SpeedMultiplier = 1.0f;
    return s;
}

// Keys 0-11 of PlainSkill.
Bytes PlainSkillHead() {
    // 0xDC 0x00 0x1E announces 30 elements, because the one-byte array header stops at 15. The
    // count already includes the tail, so these bytes are no complete record until the caller
    // appends keys 12 to 29. The last five bytes are LifeStealMultiplier, 0.5 as float 32
    // (0x3F000000).
    return Hand({0xDC, 0x00, 0x1E, "fang", 0x02, "v", 0x01, 0x03, 0x00, 0x01, 0xFE, 0x0A, 0x00, 0x00, 0xCA,
                 0x3F, 0x00, 0x00, 0x00});
}

// Each case joins a name, a value, its expected bytes and a check that looks at single members. An
// ASSERT_ macro in a check returns from that lambda only, which stops it before a later line
// dereferences an empty optional or indexes a short list.
std::vector<GoldenCase> GoldenCases() {
    std::vector<GoldenCase> cases;

    // The tail adds 18 elements to the 12 of the head, which gives the 30 in the header. Keys 26
    // to 28 are the floats 0, 0 and 1, five bytes each even for zero, and the closing 0xC0 is key
    // 29, the absent NegativeEffectIgnoreModifier.
    cases.push_back(
        Golden("SkillWithoutModifiersClanOrSect", PlainSkill(),
               Seq({PlainSkillHead(), Hand({0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0,  // 12-17 modifiers
                                            0x00, 0xC0, 0xC0,              // 18 TempDefence, 19 Clan, 20 Sect
                                            0x01, 0xC3, 0x04, 0xC2, 0x02,  // 21-25
                                            0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x00, 0x00,
                                            0x00, 0x00, 0xCA, 0x3F, 0x80, 0x00, 0x00, 0xC0})}),
               [](const SkillConfig& s) {
                   EXPECT_EQ(s.SelfDefenceChange, -2);
                   EXPECT_EQ(s.Deck, DeckType::Pvp);
                   // One present modifier is enough to fail this line: nil at keys 12 to 17 must
                   // not turn into a modifier with zero stats.
                   EXPECT_FALSE(s.SpeedModifier || s.DefenceModifier || s.DamageModifier || s.StunModifier ||
                                s.TickDamage || s.LostControl);
                   EXPECT_FALSE(s.Clan.has_value());
                   EXPECT_FALSE(s.Sect.has_value());
                   EXPECT_FALSE(s.NegativeEffectIgnoreModifier.has_value());
                   EXPECT_EQ(s.LocationSkillType, LocationSkillType::Active);
                   EXPECT_EQ(s.SpeedMultiplier, 1.0f);
               }));

    // The first clan (value 0) is present, unlike an absent clan.
    SkillConfig bound = PlainSkill();
    // A modifier is a pair of optional stats, Self and then Other, and an absent side still takes
    // its slot as nil. With only Self set this becomes 0x92 for the pair, 0x92 0x02 0xFF for the
    // stat with Amount -1, and 0xC0 for Other.
    bound.SpeedModifier = AmountDurationModifer{AmountDurationStat{2, -1}, std::nullopt};
    bound.StunModifier = MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{1, 0.5f}};
    // DurationStat has a single member but is still written as an array, so this side is 0x91 0x03
    // and not a bare 3.
    bound.LostControl = DurationModifer{std::nullopt, DurationStat{3}};
    bound.Clan = RivuruvClan::Ghoul;
    bound.Sect = RivuruvSect::Melinoe;
    bound.NegativeEffectIgnoreModifier =
        MultiplierDurationModifer{MultiplierDurationStat{1, 1.0f}, std::nullopt};
    // Against the first case only keys 12, 15, 17, 19, 20 and 29 differ; keys 21 to 28 repeat the
    // same bytes.
    cases.push_back(Golden(
        "SkillWithModifiersClanAndSect", bound,
        Seq({PlainSkillHead(), Hand({0x92, 0x92, 0x02, 0xFF, 0xC0,  // 12 SpeedModifier
                                     0xC0, 0xC0,                    // 13, 14
                                     0x92, 0xC0, 0x92, 0x01, 0xCA, 0x3F, 0x00, 0x00, 0x00,  // 15 StunModifier
                                     0xC0,                                                  // 16
                                     0x92, 0xC0, 0x91, 0x03,                                // 17 LostControl
                                     0x00, 0x00, 0x02,  // 18, 19 Clan, 20 Sect
                                     0x01, 0xC3, 0x04, 0xC2, 0x02, 0xCA, 0x00, 0x00, 0x00, 0x00,
                                     0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x3F, 0x80, 0x00, 0x00,
                                     0x92, 0x92, 0x01, 0xCA, 0x3F, 0x80, 0x00, 0x00, 0xC0})}),  // 29
        [](const SkillConfig& s) {
            ASSERT_TRUE(s.SpeedModifier.has_value());
            EXPECT_EQ(s.SpeedModifier->Self->Amount, -1);
            EXPECT_FALSE(s.SpeedModifier->Other.has_value());
            ASSERT_TRUE(s.StunModifier.has_value());
            EXPECT_EQ(s.StunModifier->Other->Multiplier, 0.5f);
            ASSERT_TRUE(s.LostControl.has_value());
            // IsNegative depends on the modifier's content: LostControl, with only Other set,
            // counts as negative, while NegativeEffectIgnoreModifier below, with only Self set and
            // a multiplier of 1, does not.
            EXPECT_TRUE(s.LostControl->IsNegative());
            ASSERT_TRUE(s.Clan.has_value());
            EXPECT_EQ(*s.Clan, RivuruvClan::Ghoul);
            // An empty optional never equals a plain value, so this comparison also proves that
            // Sect is present.
            EXPECT_EQ(s.Sect, RivuruvSect::Melinoe);
            ASSERT_TRUE(s.NegativeEffectIgnoreModifier.has_value());
            EXPECT_FALSE(s.NegativeEffectIgnoreModifier->IsNegative());
        }));

    // Five members make six elements, since key 2 has no member and is written as nil. The default
    // RewardConfig is not nil itself but a one-element array around a nil list, so in 0x91 0xC0
    // 0xC0 the first nil belongs to the reward and the second is the gap. 10.0 is 0x41200000 and
    // 20 is 0x14.
    cases.push_back(Golden("PvpConfigGapAtTwo",
                           PvpConfig{PriceConfig({ItemPair("gold", 1)}), RewardConfig(), 10.0f, 0.5f, 20},
                           Hand({0x96, 0x91, 0x91, 0x92, "gold", 0x01, 0x91, 0xC0, 0xC0, 0xCA,
                                 0x41, 0x20, 0x00, 0x00, 0xCA,   0x3F, 0x00, 0x00, 0x00, 0x14}),
                           [](const PvpConfig& p) {
                               EXPECT_EQ(p.TimeToStepSeconds, 10.0f);
                               EXPECT_EQ(p.TickPeriodSeconds, 0.5f);
                               EXPECT_EQ(p.RestoreHpToLooser, 20u);
                           }));

    // The absent perk leaves a nil in the middle, so the array still has three elements and "hand"
    // stays at key 2.
    cases.push_back(Golden("EquipmentWithoutPerk", EquipmentConfig{IdLevel("sword", 2), std::nullopt, "hand"},
                           Hand({0x93, 0x92, "sword", 0x02, 0xC0, "hand"}), [](const EquipmentConfig& e) {
                               EXPECT_EQ(e.StaticId, IdLevel("sword", 2));
                               EXPECT_FALSE(e.PvePerk.has_value());
                           }));
    // SkillId and IdLevel share one shape, a two-element array of text and number, so the bytes
    // alone do not tell them apart; the key does.
    cases.push_back(Golden("EquipmentWithPerk",
                           EquipmentConfig{IdLevel("sword", 1), SkillId("cut", 1), "hand"},
                           Hand({0x93, 0x92, "sword", 0x01, 0x92, "cut", 0x01, "hand"}),
                           [](const EquipmentConfig& e) { EXPECT_EQ(e.PvePerk, SkillId("cut", 1)); }));

    // Arguments in the forms the server wrote: float 32 and uint 8.
    PhraseConfig phrase{"p",
                        std::nullopt,
                        "k",
                        {PhraseConditionConfig{PhraseConditionType::EnemyHealth, PhraseEqualityType::Less,
                                               Wire::Value(0.25f)},
                         PhraseConditionConfig{PhraseConditionType::TurnIndex, PhraseEqualityType::Equals,
                                               Wire::Value(std::uint8_t{3})}},
                        300,
                        Wire::Text::Nil()};
    // Arg is untyped, so its wire form follows the type stored in it: 0.25f becomes 0xCA with
    // 0x3E800000, and the 8-bit 3 becomes one byte. A condition is an array of type, equality and
    // argument, with Less as 0x03 and Equals as 0x00. SoundId 300 does not fit one byte and takes
    // uint 16, 0xCD 0x01 0x2C.
    cases.push_back(Golden("PhraseWithNumericArguments", phrase,
                           Hand({0x96, "p",  0xC0, "k",  0x92, 0x93, 0x01, 0x03, 0xCA, 0x3E, 0x80,
                                 0x00, 0x00, 0x93, 0x02, 0x00, 0x03, 0xCD, 0x01, 0x2C, 0xC0}),
                           [](const PhraseConfig& p) {
                               EXPECT_FALSE(p.SkillId.has_value());
                               ASSERT_EQ(p.Conditions.size(), 2u);
                               EXPECT_EQ(p.Conditions[0].EqualityType, PhraseEqualityType::Less);
                               // 0.25 is a power of two and has the same value as float and as
                               // double, so exact comparison works; a value such as 0.1f would not
                               // equal 0.1.
                               EXPECT_EQ(p.Conditions[0].Arg.ToDouble(), 0.25);
                               EXPECT_EQ(p.Conditions[1].Arg.ToInt64(), 3);
                               EXPECT_EQ(p.SoundId, 300u);
                               EXPECT_TRUE(p.PhraseBookId.IsNil());
                           }));
    return cases;
}

// Holds no state and only binds the case type to the suite. Fixture names have to differ between
// the test files that are linked together, while GoldenCases and FilledCases can repeat because
// they sit in an unnamed namespace.
class BattleConfigGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(BattleConfigGoldenTest, WritesAndReadsTheGivenBytes) {
    GoldenRecords::RunGolden(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, BattleConfigGoldenTest, testing::ValuesIn(GoldenCases()),
                         GoldenRecords::CaseName);

// Lists the slots of each record in key order, so a new key needs a new element at its own
// position. Nested records are built first and used twice: clanEntry is a case of its own and also
// the single element inside RandomClanSkillConfig. SkillConfig has 30 elements, which makes
// ArrayHeader return 0xDC 0x00 0x1E; the other records fit the one-byte header.
std::vector<RoundTripCase> FilledCases() {
    // Both sides of each modifier are filled, because a nil side would come back unchanged without
    // its stat's members being read at all.
    const Bytes amountModifier = Arr({Arr({U32, I32}), Arr({U32, I32})});
    const Bytes multiplierModifier = Arr({Arr({U32, Float}), Arr({U32, Float})});
    const Bytes durationModifier = Arr({Arr({U32}), Arr({U32})});
    const Bytes numbers = Arr({U32, U32});
    const Bytes clanEntry = Arr({Str, I32, I32, Arr({Str, Str})});
    const Bytes sectEntry = Arr({Str, I32, I32, Arr({Str, Str}), Str});
    const Bytes phraseCondition = Arr({Enum, Enum, Float});
    return {
        Filled<SkillConfig>("SkillConfig", Arr({Str,
                                                I32,
                                                Str,
                                                U32,
                                                U32,
                                                U32,
                                                Enum,
                                                I32,
                                                U32,
                                                U32,
                                                U32,
                                                Float,
                                                amountModifier,
                                                amountModifier,
                                                amountModifier,
                                                multiplierModifier,
                                                amountModifier,
                                                durationModifier,
                                                I32,
                                                Enum,
                                                Enum,
                                                Enum,
                                                True,
                                                U32,
                                                True,
                                                Enum,
                                                Float,
                                                Float,
                                                Float,
                                                multiplierModifier})),
        Filled<SkillUpgradeConfig>("SkillUpgradeConfig", Arr({U32, U32, U32, U32, U32, U32})),
        Filled<SkillCommonConfig>("SkillCommonConfig", Arr({Arr({Amounts}), U32, numbers, numbers,
                                                            Arr({Amounts}), Ticks, numbers, U32})),
        Filled<RandomClanSkillConfig>("RandomClanSkillConfig", Arr({Str, Arr({clanEntry})})),
        Filled<RandomClanSkillEntryConfig>("RandomClanSkillEntryConfig", clanEntry),
        Filled<RandomSectSkillConfig>("RandomSectSkillConfig", Arr({Str, Arr({sectEntry})})),
        Filled<RandomSectSkillEntryConfig>("RandomSectSkillEntryConfig", sectEntry),
        Filled<PvpConfig>("PvpConfig", Arr({Amounts, Amounts, Nil, Float, Float, U32})),
        Filled<PveConfig>("PveConfig", Arr({U32, U32})),
        Filled<EquipmentConfig>("EquipmentConfig", Arr({Levelled, Levelled, Str})),
        Filled<PhraseConfig>("PhraseConfig", Arr({Str, Levelled, Str, Arr({phraseCondition}), U32, Str})),
        Filled<PhraseConditionConfig>("PhraseConditionConfig", phraseCondition),
        Filled<EmoteConfig>("EmoteConfig", Arr({Str})),
    };
}

class BattleConfigRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

// Besides the byte comparison in RunRoundTrip, the case built by Filled expects the read to
// consume the whole input, so leftover bytes fail the test too.
TEST_P(BattleConfigRoundTripTest, EveryFilledSlotReadsAndWritesBack) {
    RunRoundTrip(GetParam());
}

// RoundTripName uses the case name as the test suffix, so names must be unique within the list and
// consist of letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Records, BattleConfigRoundTripTest, testing::ValuesIn(FilledCases()), RoundTripName);

// No member owns key 2, so the reader has to step over whatever stands there, here 0x1234 as a
// three-byte uint 16. Skipping too little would shift the later members, which must still read as
// 1.0 at key 3 and 5 at key 5.
TEST(BattleConfigTest, ANumberInTheGapOfThePvpSettingsIsSkipped) {
    const auto pvp =
        Wire::Deserialize<PvpConfig>(Hand({0x96, 0x91, 0x90, 0x91, 0x90, 0xCD, 0x12, 0x34, 0xCA, 0x3F, 0x80,
                                           0x00, 0x00, 0xCA, 0x00, 0x00, 0x00, 0x00, 0x05}));
    EXPECT_EQ(pvp.TimeToStepSeconds, 1.0f);
    EXPECT_EQ(pvp.RestoreHpToLooser, 5u);
    // The gap is written as nil whatever was read, so the output is two bytes shorter than the
    // input. Price and reward arrive as 0x91 0x90, a present but empty list, and must not turn
    // into the 0x91 0xC0 of a nil list.
    EXPECT_EQ(GoldenRecords::Hex(Wire::Serialize(pvp)),
              GoldenRecords::Hex(Hand({0x96, 0x91, 0x90, 0x91, 0x90, 0xC0, 0xCA, 0x3F, 0x80, 0x00, 0x00, 0xCA,
                                       0x00, 0x00, 0x00, 0x00, 0x05})));
}

}  // namespace
