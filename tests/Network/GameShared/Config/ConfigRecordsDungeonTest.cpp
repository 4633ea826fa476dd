/*
 * Checks the wire form of dungeon stations, scenarios, events, replies and their outcomes, where
 * many slots are optional. GoldenCases sets absent members against members that are present with a
 * zero or empty value, since the two must not be confused on the wire. FilledCases covers the same
 * records with their slots filled and nested to full depth. Both lists feed parameterized suites
 * that run one test per case.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Network/GameShared/Config/ConfigRecordShapes.h"
#include "Network/GameShared/Config/DungeonEventConfig.h"
#include "Network/GameShared/Config/DungeonEventsCommonConfig.h"
#include "Network/GameShared/Config/DungeonScenarioConfig.h"
#include "Network/GameShared/Config/DungeonStationConfig.h"
#include "Network/GameShared/GoldenRecordCase.h"

namespace {

using namespace GameShared::Config;
using namespace ConfigShapes;
using GameShared::TimeSpan;
using GameShared::Location::Data::ClientVariable;
using GoldenRecords::Golden;
using GoldenRecords::GoldenCase;

std::vector<GoldenCase> GoldenCases() {
    std::vector<GoldenCase> cases;

    // Weight, Price and Heal are absent, yet each keeps its slot as nil, so the outcome still has
    // seven elements. One second is 10,000,000 ticks, and -10,000,000 does not fit 16 bits, so it
    // is written as int 32, 0xD2 with 0xFF676980.
    DungeonEventEntryConfig outcome{std::nullopt,
                                    Wire::List<ItemPair>::Nil(),
                                    {ItemPair("gold", 3)},
                                    5u,
                                    std::nullopt,
                                    std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(-1)),
                                    DungeonEventClientAction::NextAutoWin};
    // The reply has nine elements. The outcome sits at key 6 as an array of its own (0x97), and
    // the two unused outcomes after it are one nil each, not arrays of nils.
    cases.push_back(Golden("DungeonReplyWithOneOutcome",
                           DungeonEventReplyConfig{"r1", "dlg", 2, true, std::nullopt, ClientVariable{"v", 1},
                                                   outcome, std::nullopt, std::nullopt},
                           Hand({0x99, "r1", "dlg", 0x02, 0xC3, 0xC0,   0x92, "v",  0x01,
                                 0x97, 0xC0, 0xC0,  0x91, 0x92, "gold", 0x03, 0x05, 0xC0,
                                 0xD2, 0xFF, 0x67,  0x69, 0x80, 0x01,  // -1 s in ticks, NextAutoWin
                                 0xC0, 0xC0}),
                           [](const DungeonEventReplyConfig& r) {
                               EXPECT_TRUE(r.OneTime);
                               EXPECT_FALSE(r.CheckGlobalVariable.has_value());
                               ASSERT_TRUE(r.SetGlobalVariable.has_value());
                               EXPECT_EQ(r.SetGlobalVariable->Id, "v");
                               ASSERT_TRUE(r.Entry1.has_value());
                               // Safe to dereference only because the assertion above ends the
                               // check when Entry1 is empty.
                               EXPECT_FALSE(r.Entry1->Weight.has_value());
                               EXPECT_TRUE(r.Entry1->Price.IsNil());
                               EXPECT_EQ(r.Entry1->Damage, 5u);
                               EXPECT_FALSE(r.Entry1->Heal.has_value());
                               // The optional must hold a value to compare equal, and chrono
                               // converts the seconds to ticks before comparing.
                               EXPECT_EQ(r.Entry1->TimeChange, std::chrono::seconds(-1));
                               EXPECT_EQ(r.Entry1->ClientAction, DungeonEventClientAction::NextAutoWin);
                               EXPECT_FALSE(r.Entry2.has_value());
                               EXPECT_FALSE(r.Entry3.has_value());
                           }));

    // Every optional present with its zero value: zeros, not nils.
    cases.push_back(
        Golden("DungeonOutcomeWithZeroValues",
               DungeonEventEntryConfig{0, Wire::List<ItemPair>::Empty(), Wire::List<ItemPair>::Empty(), 0u,
                                       0u, TimeSpan{}, DungeonEventClientAction::UseRecipe},
               Hand({0x97, 0x00, 0x90, 0x90, 0x00, 0x00, 0x00, 0x00}), [](const DungeonEventEntryConfig& e) {
                   // Comparing the optional with 0 fails for an empty one, so this tells a written
                   // zero (0x00) from nil. The lists need the separate IsNil check for the same
                   // purpose, as 0x90 and 0xC0 both mean no items.
                   EXPECT_EQ(e.Weight, 0);
                   EXPECT_FALSE(e.Price.IsNil());
                   EXPECT_EQ(e.Heal, 0u);
                   EXPECT_EQ(e.ClientAction, DungeonEventClientAction::UseRecipe);
               }));

    // The two trailing empty braces give nil texts, written as 0xC0 at keys 6 and 7, so the array
    // keeps its eight elements. The reward at key 4 is present but has a nil list, hence 0x91 0xC0
    // and not a lone 0xC0.
    cases.push_back(
        Golden("DungeonEntryWithoutIconAndScenario",
               DungeonScenarioEntryConfig{
                   "e", "st", {"e1", "e2"}, DungeonEntryRole::Finish, RewardConfig(), true, {}, {}},
               Hand({0x98, "e", "st", 0x92, "e1", "e2", 0x02, 0x91, 0xC0, 0xC3, 0xC0, 0xC0}),
               [](const DungeonScenarioEntryConfig& e) {
                   EXPECT_EQ(e.Role, DungeonEntryRole::Finish);
                   EXPECT_TRUE(e.Icon.IsNil());
                   EXPECT_TRUE(e.LocationScenarioId.IsNil());
               }));

    // The outer braces are the record and the inner ones its only member, a list; on the wire that
    // is 0x91 for the record followed by 0x92 for two floats.
    cases.push_back(Golden("DungeonEventChances", DungeonEventsCommonConfig{{0.5f, 1.0f}},
                           Hand({0x91, 0x92, 0xCA, 0x3F, 0x00, 0x00, 0x00, 0xCA, 0x3F, 0x80, 0x00, 0x00}),
                           [](const DungeonEventsCommonConfig& c) {
                               ASSERT_EQ(c.EventChance.size(), 2u);
                               EXPECT_EQ(c.EventChance[1], 1.0f);
                           }));
    // A list that was never assigned is nil, so the default record is 0x91 0xC0; an empty list
    // would give 0x91 0x90.
    cases.push_back(Golden("DungeonEventChancesNil", DungeonEventsCommonConfig{}, Hand({0x91, 0xC0}),
                           [](const DungeonEventsCommonConfig& c) { EXPECT_TRUE(c.EventChance.IsNil()); }));
    return cases;
}

class DungeonConfigGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(DungeonConfigGoldenTest, WritesAndReadsTheGivenBytes) {
    GoldenRecords::RunGolden(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, DungeonConfigGoldenTest, testing::ValuesIn(GoldenCases()),
                         GoldenRecords::CaseName);

// Builds the inner arrays first and reuses them, so that a record is tested alone and inside its
// parent: outcome goes into reply, and reply into DungeonEventConfig. A slot added to an outcome
// therefore needs one change here and reaches all three cases.
std::vector<RoundTripCase> FilledCases() {
    const Bytes entry = Arr({Str, Str, Arr({Str}), Enum, Amounts, True, Str, Str});
    const Bytes variable = Arr({Str, I32});
    // The two item lists hold one and two pairs, so writing one in place of the other changes the
    // bytes.
    const Bytes outcome = Arr({I32, Arr({Pair}), Arr({Pair, Pair}), U32, U32, Ticks, Enum});
    // All three outcomes and both variables are filled, because a nil there would pass without
    // reading the nested record.
    const Bytes reply = Arr({Str, Str, U32, True, variable, variable, outcome, outcome, outcome});
    return {
        Filled<DungeonStationConfig>("DungeonStationConfig", Arr({Str, Str})),
        Filled<DungeonScenarioConfig>("DungeonScenarioConfig", Arr({Str, Arr({entry, entry})})),
        Filled<DungeonScenarioEntryConfig>("DungeonScenarioEntryConfig", entry),
        Filled<DungeonEventConfig>("DungeonEventConfig", Arr({Str, Arr({reply})})),
        Filled<DungeonEventReplyConfig>("DungeonEventReplyConfig", reply),
        Filled<DungeonEventEntryConfig>("DungeonEventEntryConfig", outcome),
        Filled<DungeonEventsCommonConfig>("DungeonEventsCommonConfig", Arr({Arr({Float})})),
    };
}

class DungeonConfigRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(DungeonConfigRoundTripTest, EveryFilledSlotReadsAndWritesBack) {
    RunRoundTrip(GetParam());
}

// Evaluates FilledCases once to create the tests; a new record type needs only a new entry in that
// list, under a name not used there yet.
INSTANTIATE_TEST_SUITE_P(Records, DungeonConfigRoundTripTest, testing::ValuesIn(FilledCases()),
                         RoundTripName);

}  // namespace
