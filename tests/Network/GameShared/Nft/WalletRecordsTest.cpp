/*
 * Pins the wire bytes of token reward, transfer and mint records. Cases puts each record next to
 * its hand-written bytes, and the parameterized test hands them to RunGolden, which writes the
 * record, reads the bytes and writes the result again. That round trip only meets the number forms
 * the writer itself picks, so a plain test feeds the reader other forms and values out of range.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Network/GameShared/GoldenRecordCase.h"
#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Nft/Data/ZylRewardHistoryDto.h"
#include "Network/GameShared/Nft/Data/ZylRewardRepeatable.h"
#include "Network/GameShared/Nft/Message/NftEarnTransferFinishedMessage.h"
#include "Network/GameShared/Nft/Message/TransferFinishedMessage.h"
#include "Network/GameShared/Nft/Message/ZylTransferFinishedMessage.h"
#include "Network/GameShared/Nft/Rpc/EstimateTransferResponse.h"
#include "Network/GameShared/Nft/Rpc/GetTransferStatusResponse.h"
#include "Network/GameShared/Nft/Rpc/GetZylRateResponse.h"
#include "Network/GameShared/Nft/Rpc/GetZylTransactionsResponse.h"
#include "Network/GameShared/Nft/Rpc/MintRequest.h"
#include "Network/GameShared/Nft/Rpc/MintResponse.h"
#include "Network/GameShared/Nft/Rpc/StartNftTransferResponse.h"
#include "Network/GameShared/Nft/Rpc/TakeZylRewardRequest.h"

namespace {

using namespace GoldenRecords;
using namespace GameShared::Nft::Data;
using namespace GameShared::Nft::Rpc;
using GameShared::MessageHeader;
using GameShared::MessageId;

std::vector<GoldenCase> Cases() {
    std::vector<GoldenCase> cases;

    // "0xab" is text and goes out as a four-character string, not as the byte AB. Repeatable is
    // 03, and 1.5 as float 32 is CA 3F C0 00 00.
    cases.push_back(Golden(
        "ZylRewardHistory", ZylRewardHistoryDto{ZylReward::Repeatable, AtSeconds(5), "0xab", 1.5f, 2},
        Hand({0x95, 0x03, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x05, "0xab", 0xCA, 0x3F, 0xC0, 0x00, 0x00, 0x02})));
    // A reference record at the top: present, and absent as nil.
    cases.push_back(
        Golden("ZylRewardRepeatableNotSent",
               std::make_shared<ZylRewardRepeatable>(ZylRewardRepeatable{10.0f, 1, true, std::nullopt}),
               Hand({0x94, 0xCA, 0x41, 0x20, 0x00, 0x00, 0x01, 0xC3, 0xC0}),
               [](const std::shared_ptr<ZylRewardRepeatable>& r) {
                   // Leaves the lambda on a null pointer, which the next line would otherwise
                   // dereference.
                   ASSERT_NE(r, nullptr);
                   EXPECT_FALSE(r->SentTime.has_value());
               }));
    cases.push_back(Golden("ZylRewardRepeatableAbsent", std::shared_ptr<ZylRewardRepeatable>(), Hand({0xC0}),
                           [](const std::shared_ptr<ZylRewardRepeatable>& r) { EXPECT_EQ(r, nullptr); }));
    {
        // 256 does not fit uint 8 and becomes uint 16, CD 01 00, although BlockNumber can be
        // negative: the form follows the value, not the type of the member.
        auto tx = std::make_shared<TokenTransactionDto>(
            TokenTransactionDto{"h1", 2.5f, AtSeconds(5), 256, "a", "b"});
        // The list keeps its null entry as a nil, so the array header counts 2 and the entries
        // keep their positions.
        cases.push_back(Golden("ZylTransactionsWithAbsentEntry", GetZylTransactionsResponse{{tx, nullptr}},
                               Hand({0x91, 0x92, 0x96, "h1", 0xCA, 0x40, 0x20, 0x00, 0x00, 0xD6, 0xFF,
                                     0x00, 0x00, 0x00, 0x05, 0xCD, 0x01, 0x00, "a",  "b",  0xC0}),
                               [](const GetZylTransactionsResponse& r) {
                                   ASSERT_EQ(r.Transactions.size(), 2u);
                                   ASSERT_NE(r.Transactions[0], nullptr);
                                   EXPECT_EQ(r.Transactions[0]->BlockNumber, 256);
                                   EXPECT_EQ(r.Transactions[1], nullptr);
                               }));
    }
    // A first-level claim keeps both optional entries, as nil.
    cases.push_back(Golden("TakeZylRewardFirstLevel",
                           TakeZylRewardRequest{ZylReward::FirstLevel, std::nullopt, std::nullopt},
                           Hand({0x93, 0x00, 0xC0, 0xC0})));
    // 123456789012 is 0x1CBE991A14, more than 32 bits can hold, so the eight bytes of a uint 64
    // follow CF.
    cases.push_back(Golden("TakeZylRewardMexc",
                           TakeZylRewardRequest{ZylReward::RegisterMexc, 123456789012, std::nullopt},
                           Hand({0x93, 0x01, 0xCF, 0x00, 0x00, 0x00, 0x1C, 0xBE, 0x99, 0x1A, 0x14, 0xC0})));
    // Here the second entry is nil and the third is set, the reverse of the case before, so a swap
    // of the two optionals would show.
    cases.push_back(Golden("TakeZylRewardRepeatable",
                           TakeZylRewardRequest{ZylReward::Repeatable, std::nullopt, 4},
                           Hand({0x93, 0x03, 0xC0, 0x04})));
    cases.push_back(Golden("TransferStatusQueued", GetTransferStatusResponse{TransferStatus::InProgress, 3},
                           Hand({0x92, 0x02, 0x03})));
    // An unset queue position is nil, which keeps it apart from a position of 0.
    cases.push_back(Golden("TransferStatusNotQueued",
                           GetTransferStatusResponse{TransferStatus::Transferred, std::nullopt},
                           Hand({0x92, 0x03, 0xC0})));
    cases.push_back(Golden("StartNftTransfer", StartNftTransferResponse{70000, "p2"},
                           Hand({0x92, 0xCE, 0x00, 0x01, 0x11, 0x70, "p2"})));
    // Doubles are written as float 64 (CB) even when float 32 would hold them exactly, as with
    // 1.5. 21000 is 40 D4 82 followed by five zero bytes.
    cases.push_back(Golden("EstimateTransfer", EstimateTransferResponse{1.5, 21000.0},
                           Hand({0x92, 0xCB, 0x3F, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xCB, 0x40, 0xD4,
                                 0x82, 0x00, 0x00, 0x00, 0x00, 0x00})));
    // A record without members is still an array, 90 for zero entries; a nil would mean an absent
    // record.
    cases.push_back(Golden("MintRequestIsEmpty", MintRequest{}, Hand({0x90})));
    // The three NFT ids travel as three different types: 32-bit, text and 64-bit.
    cases.push_back(Golden("MintResponse", MintResponse{-2}, Hand({0x91, 0xFE})));
    // The header is a nested array with the message id as its one entry: 28 is 40, and the two
    // pushes below have 43 and 42.
    cases.push_back(
        Golden("TransferFinishedPush",
               GameShared::TransferFinishedMessage{MessageHeader(MessageId::TransferFinishedMessage), "nft1"},
               Hand({0x92, 0x91, 0x28, "nft1"})));
    cases.push_back(Golden("NftEarnTransferFinishedPush",
                           GameShared::NftEarnTransferFinishedMessage{
                               MessageHeader(MessageId::NftEarnTransferFinishedMessage), 70000},
                           Hand({0x92, 0x91, 0x2B, 0xCE, 0x00, 0x01, 0x11, 0x70})));
    cases.push_back(Golden(
        "ZylTransferFinishedPush",
        GameShared::ZylTransferFinishedMessage{MessageHeader(MessageId::ZylTransferFinishedMessage), 0.5},
        Hand({0x92, 0x91, 0x2A, 0xCB, 0x3F, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})));
    return cases;
}

class WalletRecordsTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(WalletRecordsTest, WritesAndReadsGoldenBytes) {
    RunGolden(GetParam());
}

// The prefix names these tests Records/WalletRecordsTest, which keeps them apart from the plain
// TEST of the same suite name below.
INSTANTIATE_TEST_SUITE_P(Records, WalletRecordsTest, testing::ValuesIn(Cases()), CaseName);

TEST(WalletRecordsTest, NumbersReadFromAnyFittingFormAndFailWhenTheyDoNotFit) {
    // Amount as a positive fixint and as float 64; the block number as int 8.
    const auto tx = Wire::Deserialize<TokenTransactionDto>(
        Hand({0x96, "h", 0x02, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x05, 0xD0, 0xFB, "a", "b"}));
    EXPECT_FLOAT_EQ(tx.Amount, 2.0f);
    EXPECT_EQ(tx.BlockNumber, -5);
    // A float 32 on the wire widens into the double Rate; 1.5 is exact in both.
    const auto rate = Wire::Deserialize<GetZylRateResponse>(Hand({0x91, 0xCA, 0x3F, 0xC0, 0x00, 0x00}));
    EXPECT_DOUBLE_EQ(rate.Rate, 1.5);

    // A status above 255, and a position in the queue above the 32-bit range.
    EXPECT_THROW((void)Wire::Deserialize<GetTransferStatusResponse>(Hand({0x92, 0xCD, 0x01, 0x00, 0xC0})),
                 Wire::WireDecodeException);
    // The second entry is 4294967296, one more than 32 bits can hold, so the read must throw and
    // not cut it down to 0.
    EXPECT_THROW((void)Wire::Deserialize<GetTransferStatusResponse>(
                     Hand({0x92, 0x00, 0xCF, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00})),
                 Wire::WireDecodeException);
    // A status that names no member stays that number.
    EXPECT_EQ(static_cast<int>(Wire::Deserialize<GetTransferStatusResponse>(Hand({0x92, 0x09, 0xC0})).Status),
              9);
}

}  // namespace
