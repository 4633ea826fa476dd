#include <gtest/gtest.h>

#include "Network/GameShared/Dungeon/Rpc/ResolveDungeonResponse.h"
#include "Network/GameShared/Dungeon/Rpc/SetDungeonStationResultRequest.h"
#include "Network/GameShared/Dungeon/Rpc/TakeDungeonStationAdRewardRequest.h"
#include "Network/GameShared/Dungeon/Rpc/TakeDungeonStationRewardRequest.h"
#include "Network/GameShared/Dungeon/Rpc/TryGetDungeonEventResponse.h"
#include "Network/GameShared/GoldenRecordCase.h"
#include "Network/GameShared/Lair/Rpc/EnableGuardRequest.h"
#include "Network/GameShared/Lair/Rpc/SetGuardsZonesRequest.h"
#include "Network/GameShared/Lair/Rpc/TryRefreshLairRewardResponse.h"
#include "Network/GameShared/Lair/Rpc/UpgradeLairFacilityRequest.h"

namespace {

using namespace GoldenRecords;
using namespace GameShared::Dungeon::Rpc;
using namespace GameShared::Lair::Data;
using namespace GameShared::Lair::Rpc;
using GameShared::Config::IdLevel;
using GameShared::Dungeon::Data::DungeonDto;

DungeonDto Run() {
    DungeonDto d;
    d.DungeonScenarioId = "d1";
    d.CompletedStationIds = {"s1", "s2"};
    d.CreatedAt = AtSeconds(0x6553F100);
    d.EventsToResolve = {"e1"};
    return d;
}

// Array of 7 with nil at key 5.
Bytes RunBytes() {
    return Hand(
        {0x97, "d1", 0x92, "s1", "s2", 0xC0, 0xD6, 0xFF, 0x65, 0x53, 0xF1, 0x00, 0xC2, 0xC0, 0x91, "e1"});
}

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<GoldenCase> Cases() {
    std::vector<GoldenCase> cases;

    cases.push_back(Golden("DungeonWithGapAtKey5", Run(), RunBytes(), [](const DungeonDto& d) {
        EXPECT_EQ(d.EventsToResolve, std::vector<std::string>{"e1"});
    }));
    // A second before 1970 needs the 96-bit timestamp: nanoseconds, then signed 64-bit seconds.
    cases.push_back(
        Golden("ResolveDungeon96BitTimestamp", ResolveDungeonResponse{Run(), AtSeconds(-1)},
               Cat(Cat(Hand({0x92}), RunBytes()), Hand({0xC7, 0x0C, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF,
                                                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}))));
    cases.push_back(Golden("StationResult", SetDungeonStationResultRequest{true, 100, "s1", 3, 0},
                           Hand({0x95, 0xC3, 0x64, "s1", 0x03, 0x00})));
    cases.push_back(Golden("StationRewardGapsAtKeys0And1", TakeDungeonStationRewardRequest{"s9"},
                           Hand({0x93, 0xC0, 0xC0, "s9"})));
    cases.push_back(Golden(
        "StationAdReward",
        TakeDungeonStationAdRewardRequest{"d1", "s1", GameShared::User::Data::AdWatchedData{"u", "ad"}},
        Hand({0x93, "d1", "s1", 0x92, "u", "ad"})));
    cases.push_back(
        Golden("NoDungeonEvent", TryGetDungeonEventResponse{}, Hand({0x91, 0xC0}),
               [](const TryGetDungeonEventResponse& r) { EXPECT_TRUE(r.DungeonEventId.IsNil()); }));
    cases.push_back(Golden("DungeonEventMet", TryGetDungeonEventResponse{"ev"}, Hand({0x91, "ev"})));

    {
        LairProgressDto lair;
        lair.Facilities = {LairFacilityProgressDto{"f1", 2}};
        lair.LastRewardGiveTime = AtSeconds(5);
        lair.ActiveTraps = {"t1"};
        lair.Guards = {LairGuardProgressDto{IdLevel("g", 1), "z1", true, false}};
        cases.push_back(Golden("LairRefreshed", TryRefreshLairRewardResponse{true, lair},
                               Hand({0x92, 0xC3, 0x94, 0x91, 0x92, "f1", 0x02, 0xD6, 0xFF, 0x00, 0x00, 0x00,
                                     0x05, 0x91, "t1", 0x91, 0x94, 0x92, "g",  0x01, "z1", 0xC3, 0xC2}),
                               [](const TryRefreshLairRewardResponse& r) {
                                   ASSERT_TRUE(r.Lair.has_value());
                                   ASSERT_EQ(r.Lair->Guards.size(), 1u);
                                   EXPECT_EQ(r.Lair->Guards[0].Id, IdLevel("g", 1));
                               }));
    }
    cases.push_back(Golden("LairUnchanged", TryRefreshLairRewardResponse{}, Hand({0x92, 0xC2, 0xC0})));
    cases.push_back(Golden("UpgradeFacility", UpgradeLairFacilityRequest{"f", -1}, Hand({0x92, "f", 0xFF})));
    // Guards and zones are paired by position.
    cases.push_back(Golden("GuardsZones",
                           SetGuardsZonesRequest{{IdLevel("g", 1), IdLevel("h", 2)}, {"z1", "z2"}},
                           Hand({0x92, 0x92, 0x92, "g", 0x01, 0x92, "h", 0x02, 0x92, "z1", "z2"})));
    cases.push_back(
        Golden("EnableGuard", EnableGuardRequest{IdLevel("g", 3)}, Hand({0x91, 0x92, "g", 0x03})));
    return cases;
}

class DungeonLairRecordsTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(DungeonLairRecordsTest, WritesAndReadsGoldenBytes) {
    RunGolden(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, DungeonLairRecordsTest, testing::ValuesIn(Cases()), CaseName);

TEST(DungeonLairRecordsTest, ShorterArraysLeaveLaterMembersEmptyAndNilValueRecordsFail) {
    // Only keys 0 and 1 present: the rest keeps its empty values.
    const auto d = Wire::Deserialize<DungeonDto>(Hand({0x92, "d1", 0x91, "s1"}));
    EXPECT_EQ(d.DungeonScenarioId, "d1");
    EXPECT_EQ(d.CompletedStationIds, std::vector<std::string>{"s1"});
    EXPECT_TRUE(d.RewardTakenStationIds.empty());
    EXPECT_FALSE(d.IsClosed);
    EXPECT_TRUE(d.EventsToResolve.empty());
    // A settled answer may carry no dungeon: its nil reads as none.
    const auto empty =
        Wire::Deserialize<ResolveDungeonResponse>(Hand({0x92, 0xC0, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x05}));
    EXPECT_FALSE(empty.Dungeon.has_value());
    // A guard's id must be a record, not its text form.
    EXPECT_THROW((void)Wire::Deserialize<EnableGuardRequest>(Hand({0x91, "g:3"})), Wire::WireDecodeException);
}

}  // namespace
