#include <gtest/gtest.h>

#include "Network/GameShared/GoldenRecordCase.h"
#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Rating/Rpc/GetRatingHistoryResponse.h"
#include "Network/GameShared/Rating/Rpc/GetRatingResponse.h"
#include "Network/GameShared/Union/Data/UnionDataDto.h"
#include "Network/GameShared/Union/Message/UnionBloodIncomingMessage.h"
#include "Network/GameShared/Union/Message/UnionUpdatedMessage.h"
#include "Network/GameShared/Union/Rpc/AcceptIncomingUnionRequest.h"
#include "Network/GameShared/User/Data/OtherRivuruvDto.h"
#include "Network/GameShared/User/Data/OtherShortRivuruvDto.h"
#include "Network/GameShared/User/Data/ReferralDataDto.h"
#include "Network/GameShared/User/Message/PlayerChangedProfileStatus.h"
#include "Network/GameShared/User/Message/ReferralJoinMessage.h"
#include "Network/GameShared/User/Rpc/GetOthersRivuruvsShortRequest.h"
#include "Network/GameShared/User/Rpc/TakeReferrerRewardRequest.h"

namespace {

using namespace GoldenRecords;
using GameShared::MessageHeader;
using GameShared::MessageId;
using namespace GameShared::Union::Data;
using namespace GameShared::Rating::Data;
namespace User = GameShared::User;

UnionEntryDto Ally() {
    UnionEntryDto e;
    e.Name = "Ann";
    e.AvatarId = "a1";
    e.BloodIncoming = 5;
    e.BloodTotalReceived = 300;
    e.BloodTotalSent = 0;
    e.LastBloodSentTime = AtSeconds(5);
    e.LastBloodReceiveTime = AtSeconds(6);
    e.RivuruvId = -2;
    return e;
}

// Array of 9, nil at key 0, the ally's id at key 8.
Bytes AllyBytes() {
    return Hand({0x99, 0xC0, "Ann", "a1", 0x05, 0xCD, 0x01, 0x2C, 0x00, 0xD6, 0xFF,
                 0x00, 0x00, 0x00,  0x05, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x06, 0xFE});
}

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<GoldenCase> Cases() {
    std::vector<GoldenCase> cases;

    cases.push_back(Golden("UnionEntryWithGapAtKey0", Ally(), AllyBytes(),
                           [](const UnionEntryDto& e) { EXPECT_EQ(e.RivuruvId, -2); }));
    {
        UnionDataDto data;
        data.ActiveUnions = {Ally()};
        data.LastOutgoingUnion = AtSeconds(0);
        data.UnionPurchases = 1;
        data.RivuruvLevelsWithTimeUnlimit = {3, 5};
        data.BloodToGive = 128;
        data.LastBloodToGiveReset = AtSeconds(5);
        data.TotalCounter = -1;
        cases.push_back(
            Golden("UnionDataNotCounted", data,
                   Cat(Cat(Hand({0x9B, 0x91}), AllyBytes()),
                       Hand({0xC0, 0xC0, 0xC0, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x01, 0x92, 0x03,
                             0x05, 0xCC, 0x80, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x05, 0xFF, 0xC0})),
                   [](const UnionDataDto& d) {
                       ASSERT_EQ(d.ActiveUnions.size(), 1u);
                       EXPECT_EQ(d.ActiveUnions[0].Name, "Ann");
                       EXPECT_FALSE(d.TotalOutgoing.has_value());
                   }));
    }
    cases.push_back(Golden("UnionUpdatedPush",
                           GameShared::UnionUpdatedMessage{MessageHeader(MessageId::UnionUpdatedMessage),
                                                           Ally(), UnionUpdateStatus::Approved},
                           Cat(Cat(Hand({0x93, 0x91, 0x32}), AllyBytes()), Hand({0x01}))));
    cases.push_back(Golden(
        "UnionBloodIncomingPush",
        GameShared::UnionBloodIncomingMessage{MessageHeader(MessageId::UnionBloodIncomingMessage), 9, 12},
        Hand({0x93, 0x91, 0x33, 0x09, 0x0C})));
    cases.push_back(Golden("AllianceRequestIdAtKey1", GameShared::Union::Rpc::AcceptIncomingUnionRequest{77},
                           Hand({0x92, 0xC0, 0x4D})));
    {
        User::Data::ReferralDataDto referral;
        referral.ReferralLink = "link";
        referral.ReferralsRivuruvIds = {1, 2};
        referral.ReferralRewards = {User::Data::ReferralRewardType::FirstPurchase};
        referral.Referrals7Level = 1;
        referral.ReferralsErCount = 2;
        referral.Rewards7Level = {0};
        referral.TotalReferralPointsReceived = 500;
        referral.ReferralPoints = 10;
        cases.push_back(Golden(
            "ReferralDataNotReferred", referral,
            Hand({0x9C, "link", 0xC0, 0x92, 0x01, 0x02, 0x91, 0x03, 0x00, 0x01, 0x02, 0xC0, 0x91, 0x00, 0xC0,
                  0xCD, 0x01, 0xF4, 0x0A}),
            [](const User::Data::ReferralDataDto& r) { EXPECT_FALSE(r.ReferrerRivuruvId.has_value()); }));
    }
    cases.push_back(Golden("TakeReferrerReward",
                           User::Rpc::TakeReferrerRewardRequest{User::Data::ReferrerRewardType::ErGot, 3},
                           Hand({0x92, 0x02, 0x03})));
    cases.push_back(Golden("ReferralJoinHeaderOnly",
                           GameShared::ReferralJoinMessage{MessageHeader(MessageId::ReferralJoinMessage)},
                           Hand({0x91, 0x91, 0x34})));
    cases.push_back(Golden("RatingWithPlayerLine",
                           GameShared::Rating::Rpc::GetRatingResponse{{RatingEntry{1, 1000, "n", "a"}},
                                                                      RatingPositionedValue{3, -5}},
                           Hand({0x92, 0x91, 0x94, 0x01, 0xCD, 0x03, 0xE8, "n", "a", 0x92, 0x03, 0xFB})));
    cases.push_back(
        Golden("RatingHistory",
               GameShared::Rating::Rpc::GetRatingHistoryResponse{{RatingResult{"weekly", {}, AtSeconds(5)}}},
               Hand({0x91, 0x91, 0x93, "weekly", 0xC0, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x05})));
    cases.push_back(Golden("ShortProfilesListAtKey1", User::Rpc::GetOthersRivuruvsShortRequest{{1, 2}},
                           Hand({0x92, 0xC0, 0x92, 0x01, 0x02})));
    // The player is named by text here, not by the numeric id.
    cases.push_back(Golden(
        "PlayerChangedProfileStatusPush",
        GameShared::PlayerChangedProfileStatus{MessageHeader(MessageId::PlayerChangedProfileStatus), "p1",
                                               User::Data::PlayerProfileStatus{"i", "t {0}", {"x"}}},
        Hand({0x93, 0x91, 0x52, "p1", 0x93, "i", "t {0}", 0x91, "x"})));
    {
        // The long form: 24 entries (array 16 header), gaps at keys 5, 8 and 12.
        User::Data::OtherRivuruvDto other;
        other.PowerLevel = 1;
        other.Clan = User::Data::RivuruvClan::Vipery;
        other.Gender = User::Data::RivuruvGender::Male;
        other.Level = 12;
        other.Name = "Vlad";
        other.Sect = User::Data::RivuruvSect::Lyssa;
        other.PvpWins = 3;
        other.PvpLoses = 4;
        other.ActiveUnions = 2;
        other.PveStatistics = {1, 2, 3};
        other.Blood = 1000;
        other.AvatarId = "av";
        other.VipCategory = User::Data::VipCategory::Gold;
        other.RivuruvId = 99;
        other.ProgressId = "p";
        other.Equipment = {GameShared::Config::IdLevel("sword", 2)};
        cases.push_back(
            Golden("OtherRivuruvLongForm", other,
                   Hand({0xDC, 0x00, 0x18, 0x01, 0x05, 0x00, 0x0C, "Vlad", 0xC0, 0x91, 0xC0,    0x01,
                         0xC0, 0x03, 0x04, 0x02, 0xC0, 0x93, 0x01, 0x02,   0x03, 0xCD, 0x03,    0xE8,
                         "av", 0x00, 0xC0, 0x63, 0x00, 0x00, 0x00, "p",    0x91, 0x92, "sword", 0x02}),
                   [](const User::Data::OtherRivuruvDto& o) {
                       EXPECT_EQ(o.RivuruvId, 99);
                       EXPECT_EQ(o.VipCategory, User::Data::VipCategory::Gold);
                       EXPECT_FALSE(o.PlayerProfileStatus.has_value());
                   }));
        // The short form has no gaps and its own key order: the power level comes last.
        User::Data::OtherShortRivuruvDto brief;
        brief.Name = "Vlad";
        brief.Gender = User::Data::RivuruvGender::Female;
        brief.Level = 1;
        brief.PlayerProfileStatus = User::Data::PlayerProfileStatus{"i", "t", {}};
        brief.PowerLevel = 7;
        cases.push_back(
            Golden("OtherRivuruvShortForm", brief,
                   Hand({0xDC, 0x00, 0x12, "Vlad", 0xC0, 0x01, 0xC0, 0x01, 0xC0, 0xC0, 0x93, "i",  "t", 0xC0,
                         0xC0, 0x00, 0x00, 0x00,   0x93, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07}),
                   [](const User::Data::OtherShortRivuruvDto& o) {
                       EXPECT_FALSE(o.Clan.has_value());
                       EXPECT_EQ(o.Gender, User::Data::RivuruvGender::Female);
                       EXPECT_EQ(o.PowerLevel, 7u);
                   }));
    }
    return cases;
}

class UnionRecordsTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(UnionRecordsTest, WritesAndReadsGoldenBytes) {
    RunGolden(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, UnionRecordsTest, testing::ValuesIn(Cases()), CaseName);

}  // namespace
