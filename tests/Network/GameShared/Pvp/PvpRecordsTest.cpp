/*
 * Pins the MessagePack bytes of PvP players, messages, requests and responses, so that a moved key
 * or a changed number width fails a test. PvpCases pairs a filled value with hand-written bytes
 * and, for the richer records, a check on the value read back; each pair becomes one run of the
 * golden test, which hands it to GoldenRecords::RunGolden. Members sit in arrays at fixed key
 * positions, and a position without a member is held by nil (0xC0). A separate test feeds the
 * reader a number at such a position.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "Network/GameShared/GoldenRecordCase.h"
#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Pvp/Data/PvpFullData.h"
#include "Network/GameShared/Pvp/Data/PvpHistoryEntry.h"
#include "Network/GameShared/Pvp/Data/PvpSkillSelection.h"
#include "Network/GameShared/Pvp/Message/PvpMessages.h"
#include "Network/GameShared/Pvp/Rpc/PvpRequests.h"

namespace {

using namespace GameShared;
using namespace GameShared::Pvp;
using GoldenRecords::Bytes;
using GoldenRecords::Golden;
using GoldenRecords::GoldenCase;
using GoldenRecords::Hand;

// Joins the parts in order and adds no header, so the array byte that opens a message, such as
// 0x97 for seven entries, must count what the later parts bring.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Every list empty, nil at key 2.
Bytes DefaultPlayerBytes() {
    // 0x9F opens an array of 15; keys 0, 1, 3, 4, 5 and 13 are the number 0 and the rest are nil.
    return Hand(
        {0x9F, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x00, 0xC0});
}

// The values need different encodings: -3 fits one byte (0xFD), -200 takes an int 16 and 0.5f a
// float 32.
Data::PvpPlayer SamplePlayer() {
    Data::PvpPlayer p;
    p.RivuruvId = 1;
    p.Health = 100;
    p.Mana = 5;
    p.SpeedModifier = {{{2, -3}, 1}};
    p.StunModifier = {{{1}, 4}};
    p.TempDefence = -200;
    p.IgnoreDamage = {{{2, 0.5f}, 3}};
    return p;
}

Data::PvpHistoryEntry SampleHistory() {
    Data::PvpHistoryEntry e;
    e.SetWinnerRivuruvId(7);
    e.SetWinnerBot(false);
    e.SetWinnerName("w");
    e.SetWinnerAvatar("wa");
    e.SetLooserRivuruvId(-7);
    e.SetLooserBot(true);
    e.SetLooserName("l");
    e.SetLooserAvatar("la");
    e.SetTime(DateTime{std::chrono::seconds(5)});
    return e;
}

// A record added here joins the suite with no further wiring. The checker is optional; short
// requests give just the value and its bytes.
std::vector<GoldenCase> PvpCases() {
    std::vector<GoldenCase> cases;

    // 15 entries, nil at key 2.
    cases.push_back(
        Golden("PvpPlayer", SamplePlayer(),
               Hand({0x9F, 0x01, 0x64, 0xC0, 0x05, 0x00, 0x00, 0xC0, 0x91, 0x92,
                     0x92, 0x02, 0xFD, 0x01,        // 7 SpeedModifier
                     0xC0, 0xC0, 0xC0,              // 8-10
                     0x91, 0x92, 0x91, 0x01, 0x04,  // 11 StunModifier
                     0xC0,                          // 12 LostControl
                     0xD1, 0xFF, 0x38,              // 13 TempDefence -200 (int 16)
                     0x91, 0x92, 0x92, 0x02, 0xCA, 0x3F, 0x00, 0x00, 0x00, 0x03}),  // 14 IgnoreDamage
               [](const Data::PvpPlayer& p) {
                   // ASSERT leaves the checker before SpeedModifier[0] could index an empty list.
                   ASSERT_EQ(p.SpeedModifier.size(), 1u);
                   EXPECT_EQ(p.SpeedModifier[0].Stat.Amount, -3);
                   EXPECT_EQ(p.SpeedModifier[0].StartRound, 1u);
                   EXPECT_EQ(p.StunModifier[0].Stat.Duration, 1u);
                   EXPECT_FLOAT_EQ(p.IgnoreDamage[0].Stat.Multiplier, 0.5f);
                   EXPECT_EQ(p.TempDefence, -200);
               }));

    // 13 entries, keys 2 to 11 nil; 30 s left.
    Data::PvpFullData full{{}, std::chrono::seconds(30), 7};
    // Time left travels as 100 ns ticks: 30 * 10,000,000 = 300,000,000 = 0x11E1A300, a uint 32
    // (0xCE). The outer 0x91 is the response, 0x9D the fight inside it, and NextRound 7 sits at
    // key 12.
    cases.push_back(Golden("GetPvpFullDataResponse", Rpc::GetPvpFullDataResponse{full},
                           Hand({0x91, 0x9D, 0xC0, 0xCE, 0x11, 0xE1, 0xA3, 0x00, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0,
                                 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x07}),
                           [](const Rpc::GetPvpFullDataResponse& r) {
                               ASSERT_TRUE(r.ActivePvp.has_value());
                               EXPECT_EQ(r.ActivePvp->LeftTime, std::chrono::seconds(30));
                               EXPECT_EQ(r.ActivePvp->NextRound, 7u);
                           }));
    // No fight is nil inside the response's array, and must read back as no value, not as a
    // default fight.
    cases.push_back(
        Golden("GetPvpFullDataResponseNoFight", Rpc::GetPvpFullDataResponse{}, Hand({0x91, 0xC0}),
               [](const Rpc::GetPvpFullDataResponse& r) { EXPECT_FALSE(r.ActivePvp.has_value()); }));

    // The user did not act: no skill, both states still carried.
    Message::PvpSkillUsedMessage used{
        MessageHeader(MessageId::PvpSkillUsedMessage), {}, {}, std::nullopt, 2, 256, 3};
    // The header is an array of its own around the message number (0x91 0x1F). Header, two
    // players, nil skill, 2, 256 and 3 make up the 7 entries of 0x97. 256 no longer fits one byte,
    // so it takes 0xCD 0x01 0x00.
    cases.push_back(Golden("PvpSkillUsedMessageWithoutSkill", used,
                           Concat({Hand({0x97, 0x91, 0x1F}), DefaultPlayerBytes(), DefaultPlayerBytes(),
                                   Hand({0xC0, 0x02, 0xCD, 0x01, 0x00, 0x03})}),
                           [](const Message::PvpSkillUsedMessage& m) {
                               EXPECT_FALSE(m.SkillId.has_value());
                               EXPECT_EQ(m.SkillCounter, 256);
                           }));

    // Nil at key 1; the winner at key 2.
    cases.push_back(
        Golden("PvpFinishedMessage",
               Message::PvpFinishedMessage{MessageHeader(MessageId::PvpFinishedMessage), 5000000000},
               Hand({0x93, 0x91, 0x20, 0xC0, 0xCF, 0x00, 0x00, 0x00, 0x01, 0x2A, 0x05, 0xF2, 0x00})));

    // Nil at keys 2 and 3.
    Message::PvpSkillsSelectedMessage selected{MessageHeader(MessageId::PvpSkillsSelectedMessage),
                                               {{1, Config::SkillId("fang", 3)}, {2, std::nullopt}},
                                               5,
                                               6};
    // Each entity is a pair. The first nests the skill as a pair of its own; the second has nil in
    // that place because no skill was chosen.
    cases.push_back(Golden("PvpSkillsSelectedMessage", selected,
                           Hand({0x96, 0x91, 0x22, 0x92, 0x92, 0x01, 0x92, "fang", 0x03, 0x92, 0x02, 0xC0,
                                 0xC0, 0xC0, 0x05, 0x06}),
                           [](const Message::PvpSkillsSelectedMessage& m) {
                               ASSERT_EQ(m.Entities.size(), 2u);
                               EXPECT_EQ(m.Entities[0].SkillId, Config::SkillId("fang", 3));
                               EXPECT_FALSE(m.Entities[1].SkillId.has_value());
                           }));

    cases.push_back(Golden("PvpChatMessage",
                           Message::PvpChatMessage{MessageHeader(MessageId::PvpChatMessage), "hi"},
                           Hand({0x92, 0x91, 0x21, "hi"})));
    cases.push_back(Golden("PvpInviteMessage",
                           Message::PvpInviteMessage{MessageHeader(MessageId::PvpInviteMessage), 42, "d"},
                           Hand({0x93, 0x91, 0x23, 0x2A, "d"})));

    // The time is MessagePack's 32-bit timestamp: 0xD6 for four data bytes, type 0xFF (-1), then
    // the seconds since 1970, here 5.
    cases.push_back(Golden("GetPvpHistoryResponse", Rpc::GetPvpHistoryResponse{{SampleHistory()}},
                           Hand({0x91, 0x91, 0x99, 0x07, 0xC2, "w", "wa", 0xF9, 0xC3, "l", "la", 0xD6, 0xFF,
                                 0x00, 0x00, 0x00, 0x05}),
                           [](const Rpc::GetPvpHistoryResponse& r) {
                               ASSERT_EQ(r.LastPvp.size(), 1u);
                               const auto& e = r.LastPvp[0];
                               EXPECT_EQ(e.WinnerRivuruvId(), 7);
                               EXPECT_EQ(e.WinnerAvatar(), "wa");
                               EXPECT_EQ(e.LooserRivuruvId(), -7);
                               EXPECT_TRUE(e.LooserBot());
                               EXPECT_EQ(e.LooserName(), "l");
                               EXPECT_EQ(e.Time(), DateTime{std::chrono::seconds(5)});
                           }));

    // Two fighters: public data (16 entries, nil at key 0) and a deck.
    Data::PvpPlayerFullInfo first;
    first.RoomPlayerInfo.Name = "A";
    first.RoomPlayerInfo.RivuruvId = 9;
    first.DeckPvp = {{"fang", 3}};
    // Bytes of a default RoomPlayerFullInfo except for the name at key 5 and RivuruvId at key 14.
    // The short array form ends at 15 entries, so 16 needs 0xDC and a two-byte count. Keep id
    // between 0 and 127, where a number is its own single byte. The name is a Piece so that the
    // second fighter can pass nil.
    const auto infoBytes = [](GoldenRecords::Piece name, int id) {
        return Hand({0xDC, 0x00, 0x10, 0xC0, 0x00, 0x00, 0x00, 0x00, name, 0x00,
                     0x91, 0xC0, 0x00, 0x00, 0xC0, 0xC0, 0x00, 0xC0, id,   0xC0});
    };
    // The second fighter keeps its defaults: its empty deck is written as nil, yet must come back
    // as an empty list.
    cases.push_back(
        Golden("PvpStartedMessage",
               Message::PvpStartedMessage{MessageHeader(MessageId::PvpStartedMessage), first, {}},
               Concat({Hand({0x93, 0x91, 0x1E, 0x92}), infoBytes("A", 9), Hand({0x91, 0x92, "fang", 0x03}),
                       Hand({0x92}), infoBytes(0xC0, 0), Hand({0xC0})}),
               [](const Message::PvpStartedMessage& m) {
                   EXPECT_EQ(m.First.RoomPlayerInfo.RivuruvId, 9);
                   EXPECT_EQ(m.First.DeckPvp, std::vector<Config::SkillId>{Config::SkillId("fang", 3)});
                   EXPECT_TRUE(m.Second.DeckPvp.empty());
               }));

    cases.push_back(Golden("GetPvpHistoryRequest", Rpc::GetPvpHistoryRequest{42}, Hand({0x91, 0x2A})));
    cases.push_back(Golden("PvpSendChatRequest", Rpc::PvpSendChatRequest{"hi"}, Hand({0x91, "hi"})));
    // Nil at key 0.
    cases.push_back(
        Golden("PvpSendInviteRequest", Rpc::PvpSendInviteRequest{42, "s"}, Hand({0x93, 0xC0, 0x2A, "s"})));
    cases.push_back(
        Golden("StartPvpRequest", Rpc::StartPvpRequest{1, "a", "b"}, Hand({0x94, 0xC0, 0x01, "a", "b"})));
    cases.push_back(
        Golden("PvpUseSkillRequest", Rpc::PvpUseSkillRequest{"fang", 2}, Hand({0x92, "fang", 0x02})));
    cases.push_back(Golden("PvpSkillUsage", Data::PvpSkillUsage{Config::SkillId("bite", -1)},
                           Hand({0x91, 0x92, "bite", 0xFF})));
    return cases;
}

class PvpGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(PvpGoldenTest, WritesAndReadsTheGivenBytes) {
    GoldenRecords::RunGolden(GetParam());
}

// gtest calls PvpCases while registering tests, before the first one runs, so the cases cannot
// depend on set-up done inside a test.
INSTANTIATE_TEST_SUITE_P(Records, PvpGoldenTest, testing::ValuesIn(PvpCases()), GoldenRecords::CaseName);

TEST(PvpRecordsTest, ANumberInTheGapOfKeyTwoIsSkipped) {
    // The server's own value at key 2 of a fighter (and a full-data gap) must not upset the reader.
    const auto bytes = Hand({0x93, 0x2A, 0x64, 0xCD, 0x12, 0x34});
    // The array has 3 entries instead of 15, and the one at key 2 is 0x1234, a three-byte uint 16.
    // The reader must step over the whole number and leave members past the end, such as Mana at
    // key 3, at their defaults.
    const auto p = Wire::Deserialize<Data::PvpPlayer>(bytes);
    EXPECT_EQ(p.RivuruvId, 42);
    EXPECT_EQ(p.Health, 100u);
    EXPECT_EQ(p.Mana, 0u);
}

}  // namespace
