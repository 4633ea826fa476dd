/*
 * Pins the MessagePack layout of the progression records: start values, levels, trophy road,
 * ratings, referrals and events. Golden cases hold literal bytes for chosen values, and filled
 * cases give slot shapes for a wider set of records. Several records have gap slots that no field
 * owns, and these are written as nil so that later fields keep their positions. A last standalone
 * test covers an enumeration number outside the named members.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Network/GameShared/Config/CommonConfig.h"
#include "Network/GameShared/Config/ConfigRecordShapes.h"
#include "Network/GameShared/Config/LevelConfig.h"
#include "Network/GameShared/Config/PerkProgressConfig.h"
#include "Network/GameShared/Config/PowerLevelConfig.h"
#include "Network/GameShared/Config/RatingConfig.h"
#include "Network/GameShared/Config/ReferralRewardsConfig.h"
#include "Network/GameShared/Config/SpecialEventConfig.h"
#include "Network/GameShared/Config/TrophyRoadCommonConfig.h"
#include "Network/GameShared/Config/TrophyRoadLevelConfig.h"
#include "Network/GameShared/Config/UnionConfig.h"
#include "Network/GameShared/Config/UserStartConfig.h"
#include "Network/GameShared/GoldenRecordCase.h"

namespace {

using namespace GameShared::Config;
using namespace ConfigShapes;
using GameShared::TimeSpan;
using GoldenRecords::AtSeconds;
using GoldenRecords::Golden;
using GoldenRecords::GoldenCase;

// Builds a reward with a single item. For small n it encodes as 0x91 0x91 0x92 "gold" n: the
// record, its list, then the item pair.
RewardConfig Gold(std::uint32_t n) {
    return RewardConfig({ItemPair("gold", n)});
}
constexpr TimeSpan OneSecond = std::chrono::seconds(1);  // 10000000 ticks: CE 00 98 96 80

// The anonymous namespace matters here, since the sibling tests define functions with this same
// name and signature.
std::vector<GoldenCase> GoldenCases() {
    std::vector<GoldenCase> cases;

    // Only five fields are set. The rest keep their defaults, so the expected bytes also pin how
    // an untouched price (0x91 0xC0) and an untouched number or duration (0x00) are written.
    CommonConfig common;
    common.AndroidMinVersion = "1.2";
    common.IosMinVersion = "1.3";
    common.DungeonLifetime = OneSecond;
    common.ZylForFirstLevel = 0.5f;
    common.AdWatchedRewardMultiplier = 2;
    // The short array header stops at 15 elements, so 33 slots need 0xDC with the 16-bit count
    // 0x0021. The nine gaps are slots 5, 6, 16, 20, 21, 24, 25, 27 and 28; dropping one would
    // shift each later field down by one position.
    cases.push_back(
        Golden("CommonConfigNineGaps", common,
               Hand({0xDC,  0x00, 0x21, "1.2", 0x91, 0xC0, 0x91, 0xC0, 0x91, 0xC0, 0x91, 0xC0,  // 1-4 prices
                     0xC0,  0xC0,                                                               // 5, 6 gaps
                     "1.3", 0x91, 0xC0,                                                         // 7, 8
                     0xCE,  0x00, 0x98, 0x96,  0x80,                          // 9 DungeonLifetime
                     0x91,  0xC0, 0x00, 0x00,  0x91, 0xC0, 0x00, 0x91, 0xC0,  // 10-15
                     0xC0,                                                    // 16 gap
                     0x91,  0xC0, 0x91, 0xC0,  0x00,                          // 17-19
                     0xC0,  0xC0,                                             // 20, 21 gaps
                     0x00,  0xCA, 0x3F, 0x00,  0x00, 0x00,                    // 22, 23
                     0xC0,  0xC0, 0x00, 0xC0,  0xC0,                          // 24, 25 gaps, 26, 27, 28 gaps
                     0x91,  0xC0, 0x91, 0xC0,  0x00, 0x02}),                  // 29-32
               [](const CommonConfig& c) {
                   // The checked fields sit in slots 7, 9, 23 and 32, each behind at least one
                   // gap, so a miscounted gap makes them read a neighbour's value.
                   EXPECT_EQ(c.IosMinVersion, "1.3");
                   EXPECT_EQ(c.DungeonLifetime, OneSecond);
                   EXPECT_EQ(c.ZylForFirstLevel, 0.5f);
                   EXPECT_EQ(c.AdWatchedRewardMultiplier, 2u);
               }));

    // Nine values fill a twelve-slot record, as slots 2, 3 and 8 are gaps. The two decks are
    // deliberately unequal: the first is nil and the second is a present list with no elements.
    UserStartConfig start{100,
                          Gold(5),
                          90,
                          {SkillId("fang", 1)},
                          10,
                          3,
                          Wire::List<SkillId>::Nil(),
                          Wire::List<SkillId>::Empty(),
                          {"hi"}};
    // Slot 8 is a gap and slot 9 is the nil deck, so two 0xC0 bytes in a row mean different things
    // here. The empty deck follows as 0x90.
    cases.push_back(Golden("UserStartConfigNilAndEmptyDecks", start,
                           Hand({0x9C, 0x64, 0x91, 0x91,   0x92, "gold", 0x05, 0xC0, 0xC0,  // 2, 3 gaps
                                 0x5A, 0x91, 0x92, "fang", 0x01, 0x0A,   0x03,
                                 0xC0,  // 8 gap
                                 0xC0, 0x90, 0x91, "hi"}),
                           [](const UserStartConfig& s) {
                               EXPECT_EQ(s.StartHealth, 90u);
                               ASSERT_EQ(s.SkillsIds.size(), 1u);
                               EXPECT_EQ(s.SkillsIds[0], SkillId("fang", 1));
                               // Nil and empty need separate checks: IsNil tells the decks apart,
                               // while empty() alone would not show that the second list was
                               // really present.
                               EXPECT_TRUE(s.DeckPve.IsNil());
                               EXPECT_FALSE(s.DeckPvp.IsNil());
                               EXPECT_TRUE(s.DeckPvp.empty());
                           }));

    // 500 does not fit one byte, so it is 0xCD 0x01 0xF4. The six slot counts 5, 4, 6, 1, 2, 3 all
    // differ, which makes a swap between neighbouring fields visible in the bytes.
    cases.push_back(Golden("PowerLevelWithoutLocationAndUnlocks",
                           PowerLevelConfig{3, 500, Wire::Text::Nil(), 5, 4, 6, 1, 2, 3, 0.25f,
                                            Wire::List<PowerFeatureUnlockType>::Nil()},
                           Hand({0x9B, 0x03, 0xCD, 0x01, 0xF4, 0xC0, 0x05, 0x04, 0x06, 0x01, 0x02, 0x03, 0xCA,
                                 0x3E, 0x80, 0x00, 0x00, 0xC0}),
                           [](const PowerLevelConfig& p) {
                               EXPECT_TRUE(p.LocationRequired.IsNil());
                               EXPECT_TRUE(p.FeatureUnlocks.IsNil());
                               EXPECT_EQ(p.StrategySlotsPve, 6u);
                               EXPECT_EQ(p.PhrasesChance, 0.25f);
                           }));
    // The unlock has the number zero, so the list is 0x91 0x00. This must stay distinct from the
    // nil list of the previous case, where 0xC0 means no list at all.
    cases.push_back(
        Golden("PowerLevelUnlockingTheFlyingGame",
               PowerLevelConfig{4, 0, "loc", 0, 0, 0, 0, 0, 0, 0.0f, {PowerFeatureUnlockType::FlappyBatGame}},
               Hand({0x9B, 0x04, 0x00, "loc", 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x00, 0x00, 0x00,
                     0x00, 0x91, 0x00}),
               [](const PowerLevelConfig& p) {
                   EXPECT_EQ(p.LocationRequired, "loc");
                   ASSERT_EQ(p.FeatureUnlocks.size(), 1u);
                   EXPECT_EQ(p.FeatureUnlocks[0], PowerFeatureUnlockType::FlappyBatGame);
               }));

    // 150 is above 127, the largest one-byte integer, so it takes the 0xCC prefix. An absent
    // reward is a bare 0xC0, unlike a present but empty reward, which would be 0x91 0xC0.
    cases.push_back(Golden("TrophyRoadLevelWithoutRewards",
                           TrophyRoadLevelConfig{5, 150, std::nullopt, std::nullopt},
                           Hand({0x94, 0x05, 0xCC, 0x96, 0xC0, 0xC0}), [](const TrophyRoadLevelConfig& t) {
                               EXPECT_FALSE(t.FreeReward.has_value());
                               EXPECT_FALSE(t.PaidReward.has_value());
                           }));
    cases.push_back(Golden(
        "TrophyRoadLevelWithFreeRewardOnly", TrophyRoadLevelConfig{6, 0, Gold(2), std::nullopt},
        Hand({0x94, 0x06, 0x00, 0x91, 0x91, 0x92, "gold", 0x02, 0xC0}), [](const TrophyRoadLevelConfig& t) {
            // The fatal assertion guards the dereference below; with a non-fatal one, an absent
            // reward would be accessed anyway.
            ASSERT_TRUE(t.FreeReward.has_value());
            EXPECT_EQ(t.FreeReward->GetAmount("gold"), 2u);
            EXPECT_FALSE(t.PaidReward.has_value());
        }));

    // The two sources use the lowest and highest named members, and the negative amount shows that
    // amounts are signed.
    RatingConfig rating{"weekly",
                        AtSeconds(5),
                        OneSecond,
                        TimeSpan{},
                        {{RatingPointSource::PvpWins, 10}, {RatingPointSource::ReferralLevel7, -5}},
                        true,
                        "rd",
                        {Gold(1)}};
    // The start time is the 32-bit timestamp extension, 0xD6 0xFF followed by the seconds
    // 0x00000005, whereas durations are plain tick counts. The sources become the pairs 0x92 0x01
    // 0x0A and 0x92 0x0C 0xFB, where 0xFB is -5 in a single byte.
    cases.push_back(Golden(
        "RatingConfigSourcesAndPrizes", rating,
        Hand({0x98, "weekly", 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x05, 0xCE, 0x00, 0x98, 0x96, 0x80,   0x00, 0x92,
              0x92, 0x01,     0x0A, 0x92, 0x0C, 0xFB, 0xC3, "rd", 0x91, 0x91, 0x91, 0x92, "gold", 0x01}),
        [](const RatingConfig& r) {
            EXPECT_EQ(r.Start, AtSeconds(5));
            EXPECT_EQ(r.Duration, OneSecond);
            ASSERT_EQ(r.Source.size(), 2u);
            EXPECT_EQ(r.Source[0].Source, RatingPointSource::PvpWins);
            // PvpWins and ReferralLevel7 are also held to the First and Last markers, so adding a
            // member at either end means updating this case.
            EXPECT_EQ(r.Source[0].Source, RatingPointSource::First);
            EXPECT_EQ(r.Source[1].Source, RatingPointSource::Last);
            EXPECT_EQ(r.Source[1].Amount, -5);
            ASSERT_EQ(r.Prizes.size(), 1u);
        }));
    return cases;
}

// The fixture is empty; it exists to give the suite its name and its parameter type.
class ProgressionConfigGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(ProgressionConfigGoldenTest, WritesAndReadsTheGivenBytes) {
    GoldenRecords::RunGolden(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, ProgressionConfigGoldenTest, testing::ValuesIn(GoldenCases()),
                         GoldenRecords::CaseName);

// Shapes list the slots in wire order, and Nil marks a gap, not an optional field left unset. An
// optional field such as a trophy road reward appears here with its filled shape.
std::vector<RoundTripCase> FilledCases() {
    const Bytes sourceAmount = Arr({I32, I32});  // the source is a signed 32-bit enumeration
    const Bytes skills = Arr({Levelled, Levelled});
    const Bytes rewards = Arr({Amounts});
    const Bytes points = Arr({U32, U32});
    // The CommonConfig shape has the same 33 positions as the golden bytes above, so a slot change
    // must be made in both places.
    return {
        Filled<CommonConfig>(
            "CommonConfig",
            Arr({Str,   Amounts, Amounts, Amounts, Amounts, Nil, Nil,     Str,     Amounts, Ticks, Amounts,
                 Ticks, Ticks,   Amounts, U32,     Amounts, Nil, Amounts, Amounts, U32,     Nil,   Nil,
                 Ticks, Float,   Nil,     Nil,     U32,     Nil, Nil,     Amounts, Amounts, Ticks, U32})),
        Filled<UserStartConfig>("UserStartConfig", Arr({U32, Amounts, Nil, Nil, U32, skills, U32, U32, Nil,
                                                        skills, skills, Arr({Str})})),
        Filled<LevelConfig>("LevelConfig", Arr({U32, U32, U32})),
        Filled<PowerLevelConfig>("PowerLevelConfig",
                                 Arr({U32, U32, Str, U32, U32, U32, U32, U32, U32, Float, Arr({Enum})})),
        Filled<PerkProgressConfig>("PerkProgressConfig", Arr({Arr({Float, Float}), Arr({Amounts})})),
        Filled<TrophyRoadCommonConfig>("TrophyRoadCommonConfig", Arr({U32, U32, Time, Time})),
        Filled<TrophyRoadLevelConfig>("TrophyRoadLevelConfig", Arr({U32, U32, Amounts, Amounts})),
        Filled<RatingConfig>("RatingConfig",
                             Arr({Str, Time, Ticks, Ticks, Arr({sourceAmount}), True, Str, rewards})),
        Filled<RatingSourceAmount>("RatingSourceAmount", sourceAmount),
        Filled<UnionConfig>("UnionConfig", Arr({U32, U32, Amounts, U32, Amounts, Ticks, Ticks})),
        Filled<ReferralRewardsConfig>("ReferralRewardsConfig",
                                      Arr({Amounts, Amounts, Amounts, Amounts, points, rewards, points,
                                           rewards, U32, points, rewards, Float, Amounts})),
        Filled<SpecialEventConfig>("SpecialEventConfig", Arr({Str, Time, Time})),
    };
}

class ProgressionConfigRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ProgressionConfigRoundTripTest, EveryFilledSlotReadsAndWritesBack) {
    RunRoundTrip(GetParam());
}

// Each filled case becomes its own test, so a broken record is reported by name and does not hide
// the others.
INSTANTIATE_TEST_SUITE_P(Records, ProgressionConfigRoundTripTest, testing::ValuesIn(FilledCases()),
                         RoundTripName);

// Reading must neither reject nor clamp an unknown source, so data with a newer member still loads
// and keeps its number.
TEST(ProgressionConfigTest, ARatingSourceThatNamesNoMemberKeepsItsNumber) {
    // The named sources end at 12, so 0x0D is the first number past them. The trailing 0x01 is the
    // amount.
    const auto amount = Wire::Deserialize<RatingSourceAmount>(Hand({0x92, 0x0D, 0x01}));
    EXPECT_EQ(static_cast<std::int32_t>(amount.Source), 13);
}

}  // namespace
