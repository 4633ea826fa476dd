/*
 * Checks the wire form of location, quest and damage protection records against bytes written by
 * hand. LocationCases builds the list, the parameterized test takes one case at a time, and
 * RunGolden compares the bytes in both directions. Records are MessagePack arrays with each entry
 * at the index of its key, so a dropped nil shows up as a mismatch. Two plain tests cover input
 * that would not be written back the same, and the arithmetic of QuestProgress.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "Network/GameShared/GoldenRecordCase.h"
#include "Network/GameShared/Location/Data/LocationProgressDto.h"
#include "Network/GameShared/Location/Message/QuestUpdatedMessage.h"
#include "Network/GameShared/Location/Rpc/GetLocationProgressRequest.h"
#include "Network/GameShared/Location/Rpc/GetScenarioLocationsResponse.h"
#include "Network/GameShared/Location/Rpc/LocationActorRequests.h"
#include "Network/GameShared/Location/Rpc/LocationStateRequests.h"
#include "Network/GameShared/Location/Rpc/ScenarioLocationRequests.h"
#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/User/Rpc/DamageProtectionRequests.h"

namespace {

using namespace GameShared;
using namespace GameShared::Location;
using GoldenRecords::Golden;
using GoldenRecords::GoldenCase;
using GoldenRecords::Hand;

// On the wire such a value is a MessagePack timestamp: Seconds(5) becomes D6 FF 00 00 00 05, an
// extension of type -1 with 32-bit seconds.
DateTime Seconds(std::int64_t s) {
    return DateTime{std::chrono::seconds(s)};
}

// Sets the members for keys 0, 6, 7 and 9 to 12 and leaves the rest at their defaults, so nil
// entries between filled ones are tested too. A change here needs the same change in the bytes and
// field checks of the first case.
Data::LocationProgressDto SampleProgress() {
    Data::LocationProgressDto p;
    p.Enemies = {{"e1", Data::ExistStatus::Destroyed, static_cast<Config::EnableStatus>(1),
                  Data::InteractedStatus::Interacted, static_cast<Config::SpawnedStatus>(1)}};
    p.QuestPersistence = {{"q1", {1, 1, true}, false}};
    p.LocationCompleted = true;
    p.BattleLoses = 2;
    p.Variables = {{"v", -1}};
    p.Dialogs = {"d1"};
    p.Checkpoint = Data::CheckpointDto{{1.5f, 0.0f, -2.0f}, 90};
    return p;
}

std::vector<GoldenCase> LocationCases() {
    std::vector<GoldenCase> cases;

    // 13 entries, nil at key 5; no saved position.
    cases.push_back(Golden("LocationProgressDto", SampleProgress(),
                           Hand({0x9D, 0x91, 0x95, "e1", 0x01, 0x01, 0x01, 0x01,  // 0 Enemies
                                 0xC0, 0xC0, 0xC0, 0xC0,                          // 1-4
                                 0xC0,                                            // 5 gap
                                 0x91, 0x93, "q1", 0x93, 0x01, 0x01, 0xC3, 0xC2,  // 6 QuestPersistence
                                 0xC3,                                            // 7 LocationCompleted
                                 0xC0,                                            // 8 PlayerPosition
                                 0x02,                                            // 9 BattleLoses
                                 0x91, 0x92, "v",  0xFF,                          // 10 Variables
                                 0x91, "d1",                                      // 11 Dialogs
                                 0x92, 0x93, 0xCA, 0x3F, 0xC0, 0x00, 0x00, 0xCA, 0x00,
                                 0x00, 0x00, 0x00, 0xCA, 0xC0, 0x00, 0x00, 0x00, 0x5A}),  // 12 Checkpoint
                           [](const Data::LocationProgressDto& p) {
                               // ASSERT macros return from the function they stand in, here the
                               // lambda, so a wrong size skips the indexed reads below.
                               // ReadAndWriteBack still goes on to write the record again.
                               ASSERT_EQ(p.Enemies.size(), 1u);
                               EXPECT_EQ(p.Enemies[0].ExistStatus, Data::ExistStatus::Destroyed);
                               EXPECT_EQ(p.Enemies[0].Spawned, static_cast<Config::SpawnedStatus>(1));
                               EXPECT_FALSE(p.PlayerPosition.has_value());
                               ASSERT_TRUE(p.Checkpoint.has_value());
                               EXPECT_EQ(p.Checkpoint->Position, Config::SharedVector3(1.5f, 0.0f, -2.0f));
                               EXPECT_EQ(p.Checkpoint->Health, 90u);
                               // FF is a negative fixint, so it has to come back as -1 and not as
                               // 255.
                               EXPECT_EQ(p.Variables[0].Int, -1);
                           }));

    // A location never visited: every list empty, position and checkpoint nil.
    cases.push_back(Golden(
        "GetLocationProgressResponseEmpty", Rpc::GetLocationProgressResponse{},
        Hand({0x91, 0x9D, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC2, 0xC0, 0x00, 0xC0, 0xC0, 0xC0})));

    // Three entries, nil at key 1.
    cases.push_back(Golden("UseSkillOnLocationRequest",
                           Rpc::UseSkillOnLocationRequest{"loc", {{"fang", 3}, "a1"}},
                           Hand({0x92, "loc", 0x93, 0x92, "fang", 0x03, 0xC0, "a1"}),
                           [](const Rpc::UseSkillOnLocationRequest& r) {
                               EXPECT_EQ(r.SkillUsage.SkillId, Config::SkillId("fang", 3));
                               EXPECT_EQ(r.SkillUsage.ActorId, "a1");
                           }));

    // No ad watched: still five entries.
    cases.push_back(
        Golden("KillLocationEnemyRequestWithoutAd", Rpc::KillLocationEnemyRequest{"l", "e", 100, 0, {}},
               Hand({0x95, "l", "e", 0x64, 0x00, 0xC0}),
               [](const Rpc::KillLocationEnemyRequest& r) { EXPECT_FALSE(r.AdWatchedData.has_value()); }));
    // 200 is above 127, the largest one-byte positive integer, so it takes the uint 8 form CC C8,
    // where 100 in the case before was just 64. The ad data fills the fifth entry as a nested
    // array.
    cases.push_back(
        Golden("KillLocationEnemyRequestWithAd",
               Rpc::KillLocationEnemyRequest{"l", "e", 200, 1, User::Data::AdWatchedData{"u", "ad"}},
               Hand({0x95, "l", "e", 0xCC, 0xC8, 0x01, 0x92, "u", "ad"})));

    // The header is an array of its own, 91 29, with the message id 41 as its only entry; the
    // quest follows as the second entry of the message.
    cases.push_back(Golden("QuestUpdatedMessage",
                           Message::QuestUpdatedMessage{MessageHeader(MessageId::QuestUpdatedMessage),
                                                        {"q1", Data::QuestProgress{0, 1, false}, false}},
                           Hand({0x92, 0x91, 0x29, 0x93, "q1", 0x93, 0x00, 0x01, 0xC2, 0xC2})));

    // Of the three flags only the middle one is true, so C2 C3 C2 would show a swap with either
    // neighbour.
    Rpc::GetScenarioLocationsResponse scenarios{
        {{"l", Seconds(5), "s", false, true, false}}, Seconds(10), std::nullopt};
    cases.push_back(Golden("GetScenarioLocationsResponse", scenarios,
                           Hand({0x93, 0x91, 0x96, "l",  0xD6, 0xFF, 0x00, 0x00, 0x00, 0x05, "s",
                                 0xC2, 0xC3, 0xC2, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x0A, 0xC0}),
                           [](const Rpc::GetScenarioLocationsResponse& r) {
                               ASSERT_EQ(r.Locations.size(), 1u);
                               EXPECT_EQ(r.Locations[0].CreatedAt, Seconds(5));
                               EXPECT_TRUE(r.Locations[0].FullInfoBought);
                               EXPECT_FALSE(r.NextLocationScenario.has_value());
                           }));
    // A reference record may be absent: nil.
    cases.push_back(
        Golden("GetScenarioLocationsResponseAbsent", std::shared_ptr<Rpc::GetScenarioLocationsResponse>{},
               Hand({0xC0}),
               [](const std::shared_ptr<Rpc::GetScenarioLocationsResponse>& r) { EXPECT_EQ(r, nullptr); }));
    // A record held by shared_ptr is written with the same bytes as the record itself, with no
    // wrapper around it.
    cases.push_back(
        Golden("DestroyActorRequest",
               std::make_shared<Rpc::DestroyActorRequest>(Rpc::DestroyActorRequest{"crypt", "door:2"}),
               Hand({0x92, "crypt", "door:2"}), [](const std::shared_ptr<Rpc::DestroyActorRequest>& r) {
                   ASSERT_NE(r, nullptr);
                   EXPECT_EQ(r->ActorId, "door:2");
               }));

    // The unset blood and the empty member after it give two nils in a row. 300 is 0x012C, too
    // large for uint 8, so it is written as uint 16: CD 01 2C.
    cases.push_back(Golden("SetLocationDialogRequestWithoutBlood",
                           Rpc::SetLocationDialogRequest{"l", "d", std::nullopt, {}, {{"g", 300}}},
                           Hand({0x95, "l", "d", 0xC0, 0xC0, 0x91, 0x92, "g", 0xCD, 0x01, 0x2C})));
    cases.push_back(Golden("SetLocationDialogRequestWithBlood",
                           Rpc::SetLocationDialogRequest{"l", "d", 5u, {}, {}},
                           Hand({0x95, "l", "d", 0x05, 0xC0, 0xC0}),
                           [](const Rpc::SetLocationDialogRequest& r) { EXPECT_EQ(r.SpendBlood, 5u); }));
    // 70000 is 0x00011170, above the uint 16 limit of 65535, so it needs the uint 32 form CE.
    cases.push_back(Golden("FailLocationBattleRequest", Rpc::FailLocationBattleRequest{"l", "e", 70000, 2},
                           Hand({0x94, "l", "e", 0xCE, 0x00, 0x01, 0x11, 0x70, 0x02})));
    // Floats keep their five bytes whatever the value: 0 is CA 00 00 00 00 and is not shortened to
    // the integer 00.
    cases.push_back(Golden("SetLocationPlayerPositionRequest",
                           Rpc::SetLocationPlayerPositionRequest{"l", {0.0f, 1.0f, 0.0f}},
                           Hand({0x92, "l", 0x93, 0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x3F, 0x80, 0x00, 0x00,
                                 0xCA, 0x00, 0x00, 0x00, 0x00})));
    cases.push_back(Golden("TakeScenarioLocationAdRewardRequest",
                           Rpc::TakeScenarioLocationAdRewardRequest{"s1", {"user", "unit"}},
                           Hand({0x92, "s1", 0x92, "user", "unit"})));
    // A checkpoint of zeros is still written in full. Health 0 is the last single 00, and the
    // outer 91 is the array around the one member of the response.
    cases.push_back(Golden("UseLocationCheckpointResponse",
                           Rpc::UseLocationCheckpointResponse{{{0.0f, 0.0f, 0.0f}, 0}},
                           Hand({0x91, 0x92, 0x93, 0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x00, 0x00, 0x00, 0x00,
                                 0xCA, 0x00, 0x00, 0x00, 0x00, 0x00})));
    cases.push_back(Golden("UseBloodRequest", Rpc::UseBloodRequest{4294967295u},
                           Hand({0x91, 0xCE, 0xFF, 0xFF, 0xFF, 0xFF})));
    // Enums travel as their number, so Water is 01 and renumbering the enum would change the wire
    // form.
    cases.push_back(Golden("SetDamageProtectionRequest",
                           User::Rpc::SetDamageProtectionRequest{"l", User::Data::DamageType::Water},
                           Hand({0x92, "l", 0x01})));
    cases.push_back(Golden("RemoveProtectionFromLocationRequest",
                           User::Rpc::RemoveProtectionFromLocationRequest{"l"}, Hand({0x91, "l"})));
    return cases;
}

class LocationGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(LocationGoldenTest, WritesAndReadsTheGivenBytes) {
    GoldenRecords::RunGolden(GetParam());
}

// ValuesIn takes the list when the tests are registered. Each case name becomes part of a test
// name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Records, LocationGoldenTest, testing::ValuesIn(LocationCases()),
                         GoldenRecords::CaseName);

// The input has the array 16 header DC 00 0F for 15 entries. Key 5, the gap, holds 07 and must be
// ignored, the coordinates of the position are integers that read as floats, and the text and the
// array behind key 12 must be skipped whole. It is no golden case because the record would be
// written back with 13 entries.
TEST(LocationRecordsTest, ReadsAPositionAndSkipsElementsOfANewerWriter) {
    // PlayerPosition set, and two extra elements after key 12.
    const auto bytes = Hand({0xDC, 0x00, 0x0F, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x07, 0xC0, 0xC2, 0x93, 0x01,
                             0x02, 0x03, 0x00, 0xC0, 0xC0, 0xC0, 0xA1, 0x78, 0x93, 0x01, 0x02, 0x03});
    const auto p = Wire::Deserialize<Data::LocationProgressDto>(bytes);
    ASSERT_TRUE(p.PlayerPosition.has_value());
    EXPECT_EQ(*p.PlayerPosition, Config::SharedVector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(p.Enemies.empty());
    EXPECT_FALSE(p.Checkpoint.has_value());
}

// The first hash worked out: 2 * 397 = 794, 794 ^ 5 = 799, 799 * 397 = 317203, and the xor with
// Completed as 1 gives 317202.
TEST(QuestProgressTest, FromBoolEqualityAndHash) {
    // A yes/no quest is counted out of one: true gives 1 of 1 and false gives 0 of 1, so Total
    // stays 1 in both.
    const auto done = Data::QuestProgress::FromBool(true);
    const auto notDone = Data::QuestProgress::FromBool(false);
    EXPECT_EQ(done.Current, 1u);
    EXPECT_EQ(done.Total, 1u);
    EXPECT_TRUE(done.Completed);
    EXPECT_EQ(notDone.Current, 0u);
    EXPECT_EQ(notDone.Total, 1u);
    EXPECT_FALSE(notDone.Completed);

    EXPECT_TRUE(done.IsEquals(Data::QuestProgress{1, 1, true}));
    // Same counts, different completion.
    EXPECT_FALSE(done.IsEquals(Data::QuestProgress{1, 1, false}));
    EXPECT_FALSE(done.IsEquals(Data::QuestProgress{1, 2, true}));

    // ((2 * 397) ^ 5) * 397 ^ 1
    EXPECT_EQ((Data::QuestProgress{2, 5, true}.GetHashCode()), 317202);
    // Wraps in 32 bits: (0xFFFFFFFF * 397) * 397 is -397 * 397.
    EXPECT_EQ((Data::QuestProgress{0xFFFFFFFFu, 0, false}.GetHashCode()), -157609);
}

}  // namespace
