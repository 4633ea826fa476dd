/*
 * Checks the MessagePack form of account, statistics, purchase and cheat records against bytes
 * written out by hand. Cases() pairs a record value with its expected bytes and, where equality
 * alone says too little, a check on the record; the parameterized test hands the entries one by
 * one to RunGolden. The plain test at the end covers input that has no matching value to write: an
 * absent reference, numbers out of range and an array longer than the record. Records are arrays
 * indexed by key, so the position of a field is part of the format.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Network/GameShared/Cheat/Rpc/CheatAdWatchedRequest.h"
#include "Network/GameShared/Cheat/Rpc/CheatModifyEquipmentRequest.h"
#include "Network/GameShared/Cheat/Rpc/CheatModifyEquipmentResponse.h"
#include "Network/GameShared/Cheat/Rpc/CheatModifySkillRequest.h"
#include "Network/GameShared/Cheat/Rpc/TestRequest.h"
#include "Network/GameShared/Global/Rpc/GetAllAuthIdsResponse.h"
#include "Network/GameShared/Global/Rpc/GetGlobalStatisticsResponse.h"
#include "Network/GameShared/Global/Rpc/LinkDeviceIdRequest.h"
#include "Network/GameShared/Global/Rpc/SetUserGameRatingRequest.h"
#include "Network/GameShared/GoldenRecordCase.h"
#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Temp/Rpc/TempSetMaxHealthRequest.h"
#include "Network/GameShared/User/Data/PaymentHistoryEntryDto.h"
#include "Network/GameShared/User/Message/PurchaseFromSiteMessage.h"
#include "Network/GameShared/User/Message/PurchaseRefundMessage.h"
#include "Network/GameShared/User/Message/UserLoginWithDeviceMessage.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"
#include "Network/GameShared/User/Rpc/SetUserDeviceSettingsRequest.h"

namespace {

using namespace GoldenRecords;
using GameShared::MessageHeader;
using GameShared::MessageId;
using GameShared::Config::IdLevel;
using GameShared::Config::SkillId;
namespace Cheat = GameShared::Cheat::Rpc;
namespace Global = GameShared::Global::Rpc;
namespace User = GameShared::User;

// Bytes 0x90 to 0x9F open an array and carry its length in the low four bits, so 0x92 announces
// two elements. A quoted text in Hand stands for one whole string element.
std::vector<GoldenCase> Cases() {
    std::vector<GoldenCase> cases;

    // Enums travel as their numbers: Ios is 1 and Japanese is 11, 0x0B. Renumbering either one
    // would change the bytes.
    cases.push_back(Golden("DeviceSettings",
                           User::Rpc::SetUserDeviceSettingsRequest{User::Data::ClientDeviceType::Ios,
                                                                   User::Data::Language::Japanese},
                           Hand({0x92, 0x01, 0x0B})));
    // The rating is one unsigned byte: 200 needs uint 8.
    cases.push_back(
        Golden("GameRatingByte", Global::SetUserGameRatingRequest{200}, Hand({0x91, 0xCC, 0xC8})));
    // The outer 0x91 is the record with its one field, the inner 0x92 the list of two texts.
    cases.push_back(
        Golden("AllAuthIds", Global::GetAllAuthIdsResponse{{"a", "bc"}}, Hand({0x91, 0x92, "a", "bc"})));
    // Nil, empty and filled stay apart for a list and a text, both ways; an element may be nil too.
    cases.push_back(Golden("AllAuthIdsNil", Global::GetAllAuthIdsResponse{}, Hand({0x91, 0xC0}),
                           [](const Global::GetAllAuthIdsResponse& r) { EXPECT_TRUE(r.AuthIds.IsNil()); }));
    // A default-constructed response holds a nil list, so an empty one has to be asked for with
    // Empty(). It is written as 0x90, an array of length zero, instead of 0xC0.
    cases.push_back(Golden("AllAuthIdsEmpty", Global::GetAllAuthIdsResponse{Wire::List<Wire::Text>::Empty()},
                           Hand({0x91, 0x90}), [](const Global::GetAllAuthIdsResponse& r) {
                               EXPECT_FALSE(r.AuthIds.IsNil());
                               EXPECT_TRUE(r.AuthIds.empty());
                           }));
    cases.push_back(Golden("AllAuthIdsNilAndEmptyElements",
                           Global::GetAllAuthIdsResponse{{Wire::Text(), Wire::Text("")}},
                           Hand({0x91, 0x92, 0xC0, ""}), [](const Global::GetAllAuthIdsResponse& r) {
                               // ASSERT leaves the lambda when the size is wrong, so the indexing
                               // below cannot run past the end.
                               ASSERT_EQ(r.AuthIds.size(), 2u);
                               EXPECT_TRUE(r.AuthIds[0].IsNil());
                               EXPECT_FALSE(r.AuthIds[1].IsNil());
                           }));
    cases.push_back(Golden("LinkDeviceNil", Global::LinkDeviceIdRequest{}, Hand({0x91, 0xC0}),
                           [](const Global::LinkDeviceIdRequest& r) { EXPECT_TRUE(r.DeviceId.IsNil()); }));
    // An empty text is present and a default one is not, so IsNil is checked besides the value.
    cases.push_back(Golden("LinkDeviceEmpty", Global::LinkDeviceIdRequest{""}, Hand({0x91, ""}),
                           [](const Global::LinkDeviceIdRequest& r) {
                               EXPECT_FALSE(r.DeviceId.IsNil());
                               EXPECT_EQ(r.DeviceId, "");
                           }));
    cases.push_back(Golden("LinkDeviceFilled", Global::LinkDeviceIdRequest{"dev-1"}, Hand({0x91, "dev-1"})));
    // 2^32 seconds no longer fits the 32-bit timestamp: the 64-bit form.
    cases.push_back(Golden("ServerTime64BitTimestamp",
                           User::Rpc::GetServerTimeResponse{AtSeconds(0x100000000)},
                           Hand({0x91, 0xD7, 0xFF, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00})));
    // Half a second past 5 s: nanoseconds in the upper 30 bits of the 64-bit form.
    cases.push_back(Golden("ServerTimeSubSecond",
                           User::Rpc::GetServerTimeResponse{AtSeconds(5) + std::chrono::milliseconds(500)},
                           Hand({0x91, 0xD7, 0xFF, 0x77, 0x35, 0x94, 0x00, 0x00, 0x00, 0x00, 0x05})));
    {
        using namespace GameShared::Global::Data;
        using GameShared::User::Data::RivuruvSect;
        // Two halves of the same shape: three counters, then a list of per-sect rows. Lyssa is
        // written as 1 and Pluto as 0.
        GlobalStatisticsDto stats{{10, 2, 3, {{RivuruvSect::Lyssa, 4, 1}}},
                                  {5, 1, 0, {{RivuruvSect::Pluto, 2, 0}}}};
        // 0x92 holds the two halves. Each half is 0x94: the counters, then 0x91 for its one-row
        // list, whose row is 0x93 with sect and two numbers. The first half thus reads 10, 2, 3,
        // [[1, 4, 1]].
        cases.push_back(Golden("GlobalStatisticsNested", Global::GetGlobalStatisticsResponse{stats},
                               Hand({0x91, 0x92, 0x94, 0x0A, 0x02, 0x03, 0x91, 0x93, 0x01, 0x04,
                                     0x01, 0x94, 0x05, 0x01, 0x00, 0x91, 0x93, 0x00, 0x02, 0x00})));
    }
    // A record held by shared_ptr is written as its plain body, with no extra wrapper. The header
    // is a record of its own, an array holding just the message id, here 4.
    cases.push_back(Golden(
        "UserLoginWithDevicePush",
        std::make_shared<GameShared::UserLoginWithDeviceMessage>(GameShared::UserLoginWithDeviceMessage{
            MessageHeader(MessageId::UserLoginWithDeviceMessage), "dev"}),
        Hand({0x92, 0x91, 0x04, "dev"})));
    // One 0x91 is the message and the other its header; 0x3C is message id 60.
    cases.push_back(Golden("PurchaseRefundHeaderOnly",
                           GameShared::PurchaseRefundMessage{MessageHeader(MessageId::PurchaseRefund)},
                           Hand({0x91, 0x91, 0x3C}), [](const GameShared::PurchaseRefundMessage& m) {
                               EXPECT_EQ(m.Header.Message, MessageId::PurchaseRefund);
                           }));
    // The header takes slot 0, so the message's own fields start at slot 1.
    cases.push_back(Golden(
        "PurchaseFromSitePush",
        GameShared::PurchaseFromSiteMessage{MessageHeader(MessageId::PurchaseFromSiteMessage), "gem", 2},
        Hand({0x93, 0x91, 0x3D, "gem", 0x02})));
    // Keys 2 and 3 are gaps.
    cases.push_back(Golden("PaymentHistoryEntryWithGaps",
                           User::Data::PaymentHistoryEntryDto{"item", AtSeconds(5), true},
                           Hand({0x95, "item", 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x05, 0xC0, 0xC0, 0xC3})));
    // The ad data stays a nested array; its two texts are not merged into the request.
    cases.push_back(Golden("CheatAdWatched",
                           Cheat::CheatAdWatchedRequest{GameShared::User::Data::AdWatchedData{"u", "ad"}},
                           Hand({0x91, 0x92, "u", "ad"})));
    // Unset optional fields keep their slots as nil, so the array length stays two.
    cases.push_back(Golden("CheatModifyEquipmentNothing", Cheat::CheatModifyEquipmentRequest{},
                           Hand({0x92, 0xC0, 0xC0})));
    // 70000 is 0x00011170, above the 65535 that uint 16 can hold, so it takes 0xCE and four bytes.
    // The equipment is a nested pair of id and level.
    cases.push_back(Golden("CheatModifyEquipmentBoth",
                           Cheat::CheatModifyEquipmentRequest{IdLevel("sword", 2), 70000},
                           Hand({0x92, 0x92, "sword", 0x02, 0xCE, 0x00, 0x01, 0x11, 0x70})));
    cases.push_back(Golden(
        "CheatModifyEquipmentNoneAdded", Cheat::CheatModifyEquipmentResponse{}, Hand({0x91, 0xC0}),
        [](const Cheat::CheatModifyEquipmentResponse& r) { EXPECT_FALSE(r.AddedEquipmentId.has_value()); }));
    // The nil in the middle holds its place; without it the 1 would move into slot 1 and be read
    // as another field.
    cases.push_back(Golden("CheatModifySkill",
                           Cheat::CheatModifySkillRequest{SkillId("fang", 3), std::nullopt, 1},
                           Hand({0x93, 0x92, "fang", 0x03, 0xC0, 0x01})));
    // -1 fits a negative fixint, the single byte 0xFF. -200 lies below the int 8 minimum of -128
    // and becomes int 16: 65536 - 200 = 65336 = 0xFF38.
    cases.push_back(
        Golden("TestRequestNegatives", Cheat::TestRequest{-1, -200}, Hand({0x92, 0xFF, 0xD1, 0xFF, 0x38})));
    // The largest unsigned 32-bit number; a signed field of that width could not hold it.
    cases.push_back(Golden("TempSetMaxHealthFullRange",
                           GameShared::Temp::Rpc::TempSetMaxHealthRequest{4294967295u},
                           Hand({0x91, 0xCE, 0xFF, 0xFF, 0xFF, 0xFF})));
    return cases;
}

class AccountRecordsTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(AccountRecordsTest, WritesAndReadsGoldenBytes) {
    RunGolden(GetParam());
}

// gtest calls Cases() while it registers the tests, before the first one runs. The names from
// CaseName must differ from one another and use letters, digits and underscores, or registration
// aborts.
INSTANTIATE_TEST_SUITE_P(Records, AccountRecordsTest, testing::ValuesIn(Cases()), CaseName);

// The parameterized tests run under the name Records/AccountRecordsTest, so this plain test can
// share the suite name without a clash.
TEST(AccountRecordsTest, AbsentReferencePushAndOutOfRangeRating) {
    // Nil stands for a null pointer when the target type is a shared_ptr to a record.
    EXPECT_EQ(Wire::Deserialize<std::shared_ptr<GameShared::UserLoginWithDeviceMessage>>(Hand({0xC0})),
              nullptr);
    // The rating is a byte: 256 and -1 do not fit.
    EXPECT_THROW((void)Wire::Deserialize<Global::SetUserGameRatingRequest>(Hand({0x91, 0xCD, 0x01, 0x00})),
                 Wire::WireDecodeException);
    // 0xFF as an element is the negative fixint -1, not the byte value 255, so it must not turn
    // into a rating.
    EXPECT_THROW((void)Wire::Deserialize<Global::SetUserGameRatingRequest>(Hand({0x91, 0xFF})),
                 Wire::WireDecodeException);
    // The purchase refund read from a longer array keeps only its header.
    const auto refund = Wire::Deserialize<GameShared::PurchaseRefundMessage>(Hand({0x92, 0x91, 0x3C, "x"}));
    // The second element, "x", belongs to no key of this record; it is passed over and the header
    // still reads as id 60.
    EXPECT_EQ(refund.Header.Message, MessageId::PurchaseRefund);
}

}  // namespace
