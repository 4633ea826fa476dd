/*
 * Pins the MessagePack layout of the lair and pet config records in two table-driven suites.
 * GoldenCases pairs a concrete record with hand-written bytes and a check on its fields, and
 * RunGolden consumes each case. FilledCases describes records only as slot shapes built from
 * shared constants, and RunRoundTrip consumes those. A slot's position is its meaning, so
 * reordering record fields has to show up in both tables.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Network/GameShared/Config/ConfigRecordShapes.h"
#include "Network/GameShared/Config/LairFacilityConfig.h"
#include "Network/GameShared/Config/LairGuardConfig.h"
#include "Network/GameShared/Config/LairTrapConfig.h"
#include "Network/GameShared/Config/LairZoneConfig.h"
#include "Network/GameShared/Config/PetCareConfig.h"
#include "Network/GameShared/Config/PetCommonConfig.h"
#include "Network/GameShared/GoldenRecordCase.h"

namespace {

using namespace GameShared::Config;
using namespace ConfigShapes;
using GameShared::TimeSpan;
using GoldenRecords::Golden;
using GoldenRecords::GoldenCase;

std::vector<GoldenCase> GoldenCases() {
    std::vector<GoldenCase> cases;

    // 0x96 opens six slots. The default RewardConfig is 0x91 0xC0, a one-slot record around a nil
    // list, while the missing blockers are a bare 0xC0. The chance 0.25f is the float 0x3E800000.
    cases.push_back(Golden("LairZoneLevelWithoutBlockers",
                           LairZoneLevelConfig{"z", 2, RewardConfig(), {}, "loc", 0.25f},
                           Hand({0x96, "z", 0x02, 0x91, 0xC0, 0xC0, "loc", 0xCA, 0x3E, 0x80, 0x00, 0x00}),
                           [](const LairZoneLevelConfig& l) {
                               EXPECT_EQ(l.Level, 2);
                               EXPECT_TRUE(l.DestroyableActors.IsNil());
                               EXPECT_EQ(l.DefenceChance, 0.25f);
                           }));
    cases.push_back(
        Golden("LairZoneWithBlockedLevel",
               LairZoneConfig{"z", {LairZoneLevelConfig{"z", 1, RewardConfig(), {"loc:door"}, "loc", 0.0f}}},
               Hand({0x92, "z", 0x91, 0x96, "z", 0x01, 0x91, 0xC0, 0x91, "loc:door", "loc", 0xCA, 0x00, 0x00,
                     0x00, 0x00}),
               [](const LairZoneConfig& z) {
                   ASSERT_EQ(z.Levels.size(), 1u);
                   EXPECT_EQ(z.Levels[0].DestroyableActors[0], "loc:door");
               }));

    // The IdLevel is a nested pair, 0x92 "g" 0x02, not two slots of the guard. The two prices
    // contrast an unset list, 0x91 0xC0, with one item, 0x91 0x91 0x92 "gold" 0x0A.
    cases.push_back(Golden(
        "LairGuardLevel",
        LairGuardConfig{IdLevel("g", 2), 3, 0.5f, PriceConfig(), PriceConfig({ItemPair("gold", 10)}), true},
        Hand({0x96, 0x92, "g", 0x02, 0x03, 0xCA, 0x3F, 0x00, 0x00, 0x00, 0x91, 0xC0, 0x91, 0x91, 0x92, "gold",
              0x0A, 0xC3}),
        [](const LairGuardConfig& g) {
            EXPECT_EQ(g.StaticId, IdLevel("g", 2));
            EXPECT_TRUE(g.UsePrice.Items.empty());
            EXPECT_EQ(g.UpgradePrice.Items[0].Count, 10u);
            EXPECT_TRUE(g.OnlyVip);
        }));

    // One minute is 600000000 ticks (uint 32).
    const auto minute = std::chrono::duration_cast<TimeSpan>(std::chrono::minutes(1));
    // 600000000 is 0x23C34600, hence 0xCE and four bytes. The check captures minute by value
    // because it outlives this function's locals inside the returned case.
    cases.push_back(Golden("PetCareFeedOnly", PetCareConfig{"p", std::nullopt, std::nullopt, minute},
                           Hand({0x94, "p", 0xC0, 0xC0, 0xCE, 0x23, 0xC3, 0x46, 0x00}),
                           [minute](const PetCareConfig& p) {
                               EXPECT_FALSE(p.CleanBonus.has_value());
                               EXPECT_FALSE(p.JoyBonus.has_value());
                               EXPECT_EQ(p.FeedBonus, minute);
                           }));
    // A zero bonus is written as 0x00 and an absent one as 0xC0, so the optional must come back
    // engaged and holding zero.
    cases.push_back(Golden("PetCareZeroCleanBonus",
                           PetCareConfig{"p", TimeSpan{}, std::nullopt, std::nullopt},
                           Hand({0x94, "p", 0x00, 0xC0, 0xC0}),
                           [](const PetCareConfig& p) { EXPECT_EQ(p.CleanBonus, TimeSpan{}); }));
    return cases;
}

class LairPetConfigGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(LairPetConfigGoldenTest, WritesAndReadsTheGivenBytes) {
    GoldenRecords::RunGolden(GetParam());
}

// The name generator must give unique names made of letters, digits and underscores, or GoogleTest
// rejects the suite.
INSTANTIATE_TEST_SUITE_P(Records, LairPetConfigGoldenTest, testing::ValuesIn(GoldenCases()),
                         GoldenRecords::CaseName);

std::vector<RoundTripCase> FilledCases() {
    // The level shape is used both alone and nested inside the zone, so a new level slot is added
    // here once.
    const Bytes zoneLevel = Arr({Str, I32, Amounts, Arr({Str}), Str, Float});
    const Bytes facilityLevel = Arr({Str, I32, Str, Amounts, Float, Amounts});
    return {
        Filled<LairZoneConfig>("LairZoneConfig", Arr({Str, Arr({zoneLevel, zoneLevel})})),
        Filled<LairZoneLevelConfig>("LairZoneLevelConfig", zoneLevel),
        Filled<LairFacilityConfig>("LairFacilityConfig", Arr({Str, Str, Arr({facilityLevel})})),
        Filled<LairFacilityLevelConfig>("LairFacilityLevelConfig", facilityLevel),
        Filled<LairTrapConfig>("LairTrapConfig", Arr({Str, Str, I32, Float, Amounts, True})),
        Filled<LairGuardConfig>("LairGuardConfig", Arr({Levelled, I32, Float, Amounts, Amounts, True})),
        Filled<PetCareConfig>("PetCareConfig", Arr({Str, Ticks, Ticks, Ticks})),
        Filled<PetCommonConfig>("PetCommonConfig", Arr({Ticks, Ticks})),
    };
}

class LairPetConfigRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(LairPetConfigRoundTripTest, EveryFilledSlotReadsAndWritesBack) {
    RunRoundTrip(GetParam());
}

// Reusing the prefix Records is fine because the fixture name keeps this suite apart from the
// golden one.
INSTANTIATE_TEST_SUITE_P(Records, LairPetConfigRoundTripTest, testing::ValuesIn(FilledCases()),
                         RoundTripName);

}  // namespace
