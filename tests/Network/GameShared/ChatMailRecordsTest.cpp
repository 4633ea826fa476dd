/*
 * Checks the MessagePack bytes of chat lines, chat pushes, mails and localized texts, then how
 * reading copes with input that differs from them. Line() builds chat messages for several entries
 * of Cases(), which the parameterized test sends through RunGolden. The tests after it start from
 * bytes: other integer forms and unknown union cases are tolerated, and so are arrays shorter or
 * longer than expected, while wrong types, truncated data and nil value records must throw
 * WireDecodeException. The last test guards the prefixes of the localization keys.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Network/GameShared/Chat/Data/ChatMessageData.h"
#include "Network/GameShared/Chat/Message/ChatMessage.h"
#include "Network/GameShared/Chat/Message/ChatMessageDeleted.h"
#include "Network/GameShared/Chat/Rpc/GetChatHistoryRequest.h"
#include "Network/GameShared/Chat/Rpc/GetChatHistoryResponse.h"
#include "Network/GameShared/Chat/Rpc/SendChatMessageRequest.h"
#include "Network/GameShared/GoldenRecordCase.h"
#include "Network/GameShared/Mail/Data/LocalizationKeys.h"
#include "Network/GameShared/Mail/Data/MailMessageDto.h"
#include "Network/GameShared/Mail/Data/TextWithParameters.h"
#include "Network/GameShared/Mail/Message/MailIncomingMessage.h"
#include "Network/GameShared/Mail/Rpc/DeleteMailRequest.h"
#include "Network/GameShared/Mail/Rpc/GetMailRequest.h"
#include "Network/GameShared/Mail/Rpc/GetMailResponse.h"
#include "Network/GameShared/Mail/Rpc/SendLocalMailRequest.h"

namespace {

using namespace GoldenRecords;
using GameShared::MessageHeader;
using GameShared::MessageId;
using GameShared::Chat::Data::ChatMessageData;
using GameShared::Chat::Data::ChatSource;
using namespace GameShared::Mail::Data;

// Fills the four fields that the chat cases compare; anything else in the record keeps its
// default. Both texts are taken by value and moved in, so callers can pass literals.
ChatMessageData Line(std::string text, std::string nick, std::int64_t seconds, std::int64_t sender) {
    ChatMessageData d;
    d.Message = std::move(text);
    d.SenderNickname = std::move(nick);
    d.Created = AtSeconds(seconds);
    d.SenderRivuruvId = sender;
    return d;
}

std::vector<GoldenCase> Cases() {
    namespace Rpc = GameShared::Chat::Rpc;
    namespace Push = GameShared::Chat::Message;
    namespace MailRpc = GameShared::Mail::Rpc;
    std::vector<GoldenCase> cases;

    // Key 1 is a gap; the instant fits the 32-bit timestamp.
    cases.push_back(
        Golden("ChatMessageDataWithGap", Line("hi", "Bob", 5, 300),
               Hand({0x95, "hi", 0xC0, "Bob", 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x05, 0xCD, 0x01, 0x2C}),
               [](const ChatMessageData& d) {
                   EXPECT_EQ(d.SenderNickname, "Bob");
                   // 300 is 0x012C, too large for one byte, so the expected bytes end in uint 16:
                   // CD 01 2C.
                   EXPECT_EQ(d.SenderRivuruvId, 300);
               }));
    // Global is written as 1 and Room as 0.
    cases.push_back(
        Golden("GetChatHistoryRequest", Rpc::GetChatHistoryRequest{ChatSource::Global}, Hand({0x91, 0x01})));
    // Three arrays are nested: the response, its list of one line, and the line with five slots.
    // The seconds 0x6553F100 reappear byte for byte after D6 FF, the mark of the 32-bit timestamp.
    cases.push_back(
        Golden("GetChatHistoryResponse", Rpc::GetChatHistoryResponse{{Line("a", "n", 0x6553F100, 42)}},
               Hand({0x91, 0x91, 0x95, "a", 0xC0, "n", 0xD6, 0xFF, 0x65, 0x53, 0xF1, 0x00, 0x2A})));
    cases.push_back(Golden("SendChatMessageRequest", Rpc::SendChatMessageRequest{"yo", ChatSource::Room},
                           Hand({0x92, "yo", 0x00})));
    // The chat line stays a nested array between header and source. Its sender -1 is the byte
    // 0xFF, and the 0x01 after it already belongs to the push, as the source Global.
    cases.push_back(Golden(
        "ChatMessagePush",
        Push::ChatMessage{MessageHeader(MessageId::ChatMessage), Line("a", "n", 5, -1), ChatSource::Global},
        Hand({0x93, 0x91, 0x50, 0x95, "a", 0xC0, "n", 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x05, 0xFF, 0x01})));
    // Without Created every line of the sender goes; the entry is still there, as nil.
    cases.push_back(Golden("ChatMessageDeletedAllOfSender",
                           Push::ChatMessageDeleted{MessageHeader(MessageId::ChatMessageDeleted),
                                                    std::nullopt, ChatSource::Room, 1000},
                           Hand({0x95, 0x91, 0x51, 0xC0, 0xC0, 0x00, 0xCD, 0x03, 0xE8}),
                           [](const Push::ChatMessageDeleted& m) {
                               EXPECT_EQ(m.Header.Message, MessageId::ChatMessageDeleted);
                               // Created has to read back as absent, not as the epoch, since the
                               // two would name different lines to delete.
                               EXPECT_FALSE(m.Created.has_value());
                           }));
    // Set beside the previous entry this shows which nil is which: slot 1 stays nil in both, while
    // Created now fills slot 2 with a timestamp.
    cases.push_back(Golden("ChatMessageDeletedOneLine",
                           Push::ChatMessageDeleted{MessageHeader(MessageId::ChatMessageDeleted),
                                                    AtSeconds(5), ChatSource::Global, 42},
                           Hand({0x95, 0x91, 0x51, 0xC0, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x05, 0x01, 0x2A})));

    // Localized texts: parameters are unions with the five-byte case key.
    cases.push_back(Golden("TextWithoutParameters", TextWithParameters("mail/t"),
                           Hand({0x92, "mail/t", 0xC0}),
                           [](const TextWithParameters& t) { EXPECT_TRUE(t.Parameters.IsNil()); }));
    // A parameter is a pair of case key and body. The key uses int 32, 0xD2 and four bytes,
    // although 0 would fit into one. The body has nil in slot 0 and the value in slot 1.
    cases.push_back(Golden("TextWithStringParameter", TextWithParameters("k", std::string("Ann")),
                           Hand({0x92, "k", 0x91, 0x92, 0xD2, 0x00, 0x00, 0x00, 0x00, 0x92, 0xC0, "Ann"}),
                           [](const TextWithParameters& t) {
                               ASSERT_EQ(t.Parameters.size(), 1u);
                               auto p = std::dynamic_pointer_cast<StringTextParameter>(t.Parameters.front());
                               // Stops before the dereference if the case key led to another type.
                               ASSERT_NE(p, nullptr);
                               EXPECT_EQ(p->Value, "Ann");
                           }));
    // The same layout with case key 1, which selects the integer parameter.
    cases.push_back(Golden("TextWithIntParameter", TextWithParameters("k", 7),
                           Hand({0x92, "k", 0x91, 0x92, 0xD2, 0x00, 0x00, 0x00, 0x01, 0x92, 0xC0, 0x07}),
                           [](const TextWithParameters& t) {
                               ASSERT_EQ(t.Parameters.size(), 1u);
                               auto p = std::dynamic_pointer_cast<IntTextParameter>(t.Parameters.front());
                               ASSERT_NE(p, nullptr);
                               EXPECT_EQ(p->Value, 7);
                           }));
    {
        // Starts with the one string parameter from the constructor; an integer and a null are
        // appended, so the list is written with 0x93.
        TextWithParameters mixed("k", std::string("x"));
        auto number = std::make_shared<IntTextParameter>();
        number->Value = -1;
        mixed.Parameters.push_back(number);
        // A null parameter is written as a bare 0xC0, not as a pair, and still counts as an
        // element of the list.
        mixed.Parameters.push_back(nullptr);
        cases.push_back(Golden("TextWithMixedParameters", mixed,
                               Hand({0x92, "k",  0x93, 0x92, 0xD2, 0x00, 0x00, 0x00, 0x00, 0x92, 0xC0,
                                     "x",  0x92, 0xD2, 0x00, 0x00, 0x00, 0x01, 0x92, 0xC0, 0xFF, 0xC0})));
    }

    // A mail with an attached reward, and one without (nil in the optional slot).
    {
        // The outer braces are the mail, the inner ones its payload: category, title, body, time
        // and reward. Both levels have five slots, which explains the two 0x95 bytes around the id
        // 9.
        MailMessageDto mail{
            9,
            {MailCategory::Reward, TextWithParameters("t"), TextWithParameters("b"), AtSeconds(5),
             GameShared::Config::RewardConfig({GameShared::Config::ItemPair("gold", 5)})},
            true,
            false,
            AtSeconds(0x6553F100)};
        cases.push_back(Golden(
            "MailMessageWithReward", mail,
            Hand({0x95, 0x09, 0x95, 0x03, 0x92,   "t",  0xC0, 0x92, "b",  0xC0, 0xD6, 0xFF, 0x00, 0x00, 0x00,
                  0x05, 0x91, 0x91, 0x92, "gold", 0x05, 0xC3, 0xC2, 0xD6, 0xFF, 0x65, 0x53, 0xF1, 0x00}),
            [](const MailMessageDto& m) {
                // Reading through an empty optional is undefined behaviour, so the check ends here
                // if the reward is absent.
                ASSERT_TRUE(m.MailPayload.Reward.has_value());
                EXPECT_EQ(m.MailPayload.Reward->GetAmount("gold"), 5u);
                EXPECT_TRUE(m.IsRead);
            }));
        // The payload is left at its defaults: category 0, two texts whose key and parameters are
        // nil (92 C0 C0 each), a time of zero seconds and a nil reward. The last timestamp in the
        // bytes is the mail's own, also zero.
        MailRpc::GetMailResponse page{{MailMessageDto{1, {}, false, false, AtSeconds(0)}}};
        cases.push_back(
            Golden("GetMailResponseMailWithoutReward", page,
                   Hand({0x91, 0x91, 0x95, 0x01, 0x95, 0x00, 0x92, 0xC0, 0xC0, 0x92, 0xC0, 0xC0, 0xD6, 0xFF,
                         0x00, 0x00, 0x00, 0x00, 0xC0, 0xC2, 0xC2, 0xD6, 0xFF, 0x00, 0x00, 0x00, 0x00}),
                   [](const MailRpc::GetMailResponse& r) {
                       ASSERT_EQ(r.Messages.size(), 1u);
                       EXPECT_FALSE(r.Messages[0].MailPayload.Reward.has_value());
                   }));
    }
    cases.push_back(Golden("GetMailRequestFromStart", MailRpc::GetMailRequest{0}, Hand({0x91, 0x00})));
    // The id is above 4294967295, so it must survive as a 64-bit number.
    cases.push_back(Golden("DeleteMailRequestLongId", MailRpc::DeleteMailRequest{5'000'000'000},
                           Hand({0x91, 0xCF, 0x00, 0x00, 0x00, 0x01, 0x2A, 0x05, 0xF2, 0x00})));
    // Title and body are both localized texts. The title has no parameters and ends in nil; the
    // body carries the integer 3 as a union pair with case key 1.
    cases.push_back(Golden("SendLocalMailRequest",
                           MailRpc::SendLocalMailRequest{MailCategory::Lair, TextWithParameters("t"),
                                                         TextWithParameters("b", 3)},
                           Hand({0x93, 0x04, 0x92, "t", 0xC0, 0x92, "b", 0x91, 0x92, 0xD2, 0x00, 0x00, 0x00,
                                 0x01, 0x92, 0xC0, 0x03})));
    // Create() sets the header by itself; 0x46 is message id 70, and the push carries no further
    // fields.
    cases.push_back(Golden("MailIncomingMessageCreate",
                           GameShared::Mail::Message::MailIncomingMessage::Create(),
                           Hand({0x91, 0x91, 0x46})));
    return cases;
}

class ChatMailRecordsTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(ChatMailRecordsTest, WritesAndReadsGoldenBytes) {
    RunGolden(GetParam());
}

// Each entry becomes a test of its own, so a failing record does not hide the results of those
// after it.
INSTANTIATE_TEST_SUITE_P(Records, ChatMailRecordsTest, testing::ValuesIn(Cases()), CaseName);

TEST(ChatMailRecordsTest, TextParameterKeyInAnyIntegerFormAndUnknownCasesReadAsAbsent) {
    // Case key 1 as a positive fixint, then case key 7 that names no case.
    const Bytes bytes = Hand({0x92, "k", 0x92, 0x92, 0x01, 0x92, 0xC0, 0x05, 0x92, 0x07, 0x91, 0x01});
    // The first parameter is the pair [1, [nil, 5]], the second [7, [1]]. Reading must step over
    // the whole body of the unknown case, or whatever follows would be decoded from the wrong
    // position.
    const auto text = Wire::Deserialize<TextWithParameters>(bytes);
    ASSERT_EQ(text.Parameters.size(), 2u);
    auto number = std::dynamic_pointer_cast<IntTextParameter>(text.Parameters[0]);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Value, 5);
    // The unknown case leaves a null in its place, so the list keeps its length and code that
    // walks the parameters must expect null.
    EXPECT_EQ(text.Parameters[1], nullptr);
}

TEST(ChatMailRecordsTest, MalformedRecordsFailToRead) {
    struct Bad {
        const char* name;
        Bytes bytes;
    };
    // The inputs share the start of a valid push: three slots, then header id 0x50. In the
    // truncated one 0x95 promises five elements, but the data ends after two.
    const std::vector<Bad> bad = {
        // A push whose message slot is nil: a value record cannot be absent.
        {"nil value record", Hand({0x93, 0x91, 0x50, 0xC0, 0x01})},
        // Sender id as a string.
        {"wrong type", Hand({0x93, 0x91, 0x50, 0x95, "a", 0xC0, "n", 0xD6, 0xFF, 0, 0, 0, 5, "x", 0x01})},
        // Cut short inside the message.
        {"truncated", Hand({0x93, 0x91, 0x50, 0x95, "a", 0xC0})},
    };
    for (const auto& b : bad) {
        EXPECT_THROW((void)Wire::Deserialize<GameShared::Chat::Message::ChatMessage>(b.bytes),
                     Wire::WireDecodeException)
            << b.name;
    }
    // A parameter union that is not a pair.
    EXPECT_THROW((void)Wire::Deserialize<TextWithParameters>(
                     Hand({0x92, "k", 0x91, 0x93, 0xD2, 0x00, 0x00, 0x00, 0x01, 0x92, 0xC0, 0x03, 0xC0})),
                 Wire::WireDecodeException);
}

TEST(ChatMailRecordsTest, ShortAndLongArraysFromOtherVersionsRead) {
    // An older writer: only the header. A newer writer: an extra element after the known keys.
    const auto shortDeleted =
        Wire::Deserialize<GameShared::Chat::Message::ChatMessageDeleted>(Hand({0x91, 0x91, 0x51}));
    EXPECT_EQ(shortDeleted.Header.Message, MessageId::ChatMessageDeleted);
    // Slots past the end of a short array leave their fields at the default: no time, and sender 0
    // below.
    EXPECT_FALSE(shortDeleted.Created.has_value());
    EXPECT_EQ(shortDeleted.SenderRivuruvId, 0);

    // The extra element is itself an array, [1, 2], so it must be skipped together with its
    // contents and not as a single byte.
    const auto longer = Wire::Deserialize<GameShared::Chat::Rpc::SendChatMessageRequest>(
        Hand({0x93, "yo", 0x01, 0x92, 0x01, 0x02}));
    EXPECT_EQ(longer.Message, "yo");
    EXPECT_EQ(longer.Target, ChatSource::Global);
}

TEST(ChatMailRecordsTest, LairKeysLieUnderLairAndAllOthersUnderServer) {
    int lair = 0;
    // Walks the key table, so a key added to it is checked without touching this test, unless it
    // changes the number of lair keys.
    for (const auto& seat : LocalizationKeys::Seats) {
        const bool isLair = seat.Key.starts_with("lair/");
        EXPECT_TRUE(isLair || seat.Key.starts_with("server/")) << seat.Key;
        // The bool adds 1 for a lair key and 0 otherwise.
        lair += isLair;
    }
    // A lair key added to or removed from the table has to be matched by a new count here.
    EXPECT_EQ(lair, 6);
    // Two full texts are pinned as well, because the prefix check would miss a typing error in the
    // rest of a key.
    EXPECT_EQ(LocalizationKeys::LairRaidBody2, "lair/lair_raid_mail_body_2");
    EXPECT_EQ(LocalizationKeys::RatingMailTitle, "server/rating_reward_title");
}

}  // namespace
