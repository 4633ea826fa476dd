#include <gtest/gtest.h>

#include "Network/GameShared/EmptyRequest.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Frames.h"
#include "Network/GameShared/HexBytes.h"
#include "Support/SampleFrames.h"

using namespace GameShared;
using namespace WireTest;

namespace FramesTestTypes {

struct Body {
    std::string Text;
    std::int32_t Number{};
};
WIRE_RECORD(Body, (0, Text), (1, Number));

}  // namespace FramesTestTypes

using FramesTestTypes::Body;

namespace {

// A body whose plain form is exactly `size` bytes: 92, a str header, the text, then 01.
Body BodyOfSize(std::size_t size) {
    const std::size_t text = size <= 33 ? size - 3 : size - 4;  // fixstr up to 31, else str 8
    return Body{std::string(text, 'x'), 1};
}

using WireSample::Chunked;
using WireSample::Lz4Block;

std::vector<std::uint8_t> AnswerHead(std::int32_t callNumber) {
    return Wire::Serialize(RpcResponse(callNumber));
}

}  // namespace

TEST(FramesTest, PingIsThreeBytesAndClassifiesAsPing) {
    EXPECT_EQ(ToHex(Frames::WritePing()), "91 91 01");
    EXPECT_EQ(Frames::ReadMessageId(Hex("91 91 01")), MessageId::Ping);
}

TEST(FramesTest, HeaderReaderClassifiesAnyFirstRecord) {
    struct Case {
        const char* hex;
        MessageId id;
    };
    const Case cases[] = {{"92 91 03 C3", MessageId::AuthorizeResult},
                          {"93 91 06 07 C0 90", MessageId::RpcResponse},
                          {"94 91 50 A1 61 92 01 02 C0", MessageId::ChatMessage},
                          {"91 91 63", static_cast<MessageId>(99)}};
    for (const auto& c : cases) EXPECT_EQ(Frames::ReadMessageId(Hex(c.hex)), c.id) << c.hex;
    EXPECT_EQ(static_cast<int>(Frames::ReadMessageId(Hex("90"))), 0);  // missing header reads empty
    EXPECT_THROW(Frames::ReadMessageId(Hex("91 C0")), Wire::WireDecodeException);  // nil header
    EXPECT_THROW(Frames::ReadMessageId(Hex("92 91")), Wire::WireDecodeException);  // truncated
}

TEST(FramesTest, CallFrameIsEnvelopeThenRequestRecord) {
    const auto frame = Frames::WriteCall("GetServerTimeCommand", 7, EmptyRequest{});
    EXPECT_EQ(frame.size(), 27u);
    EXPECT_EQ(ToHex(frame),
              "94 91 05 B4 " +
                  ToHex(std::vector<std::uint8_t>({'G', 'e', 't', 'S', 'e', 'r', 'v', 'e', 'r', 'T',
                                                   'i', 'm', 'e', 'C', 'o', 'm', 'm', 'a', 'n', 'd'})) +
                  " 07 C2 90");

    const auto flagged = Frames::WriteCall("GetSelectedProgressCommand", 2147483647, EmptyRequest{});
    std::size_t used = 0;
    const auto envelope = Wire::Deserialize<RpcRequest>(flagged, &used);
    EXPECT_EQ(envelope.MessageHeader.Message, MessageId::RpcRequest);
    EXPECT_EQ(envelope.CallNumber, 2147483647);
    EXPECT_TRUE(envelope.UseCompression);
    EXPECT_EQ(ToHex({flagged.begin() + static_cast<long>(used), flagged.end()}), "90");
}

TEST(FramesTest, CompressedCommandsCompareExactly) {
    EXPECT_TRUE(IsCompressedCommand("GetSelectedProgressCommand"));
    EXPECT_TRUE(IsCompressedCommand("GetLocationProgressCommand"));
    EXPECT_TRUE(IsCompressedCommand("CreateNewProgressCommand"));
    EXPECT_FALSE(IsCompressedCommand("getSelectedProgressCommand"));
    EXPECT_FALSE(IsCompressedCommand("GetSelectedProgressCommand "));
    EXPECT_FALSE(Frames::MakeRequest("GetServerTimeCommand", 1).UseCompression);
}

TEST(FramesTest, SuccessfulAnswerCarriesTheBodyAfterTheEnvelope) {
    const auto frame = Frames::WriteAnswer(7, Body{"ok", 3}, false);
    EXPECT_EQ(ToHex(frame), "93 91 06 07 C0 92 A2 6F 6B 03");
    const auto envelope = Frames::ReadResponseEnvelope(frame);
    EXPECT_EQ(envelope.Response.CallNumber, 7);
    EXPECT_EQ(envelope.BodyOffset, 5u);
    const auto body = Frames::ReadAnswer<Body>(frame, false);
    EXPECT_EQ(body.Text, "ok");
    EXPECT_EQ(body.Number, 3);

    // A newer server's longer envelope; an empty response still has its body 90.
    EXPECT_EQ(Frames::ReadAnswer<Body>(Hex("94 91 06 07 C0 A1 7A 92 A0 05"), false).Number, 5);
    EXPECT_EQ(ToHex(Frames::WriteAnswer(1, EmptyResponse{}, false)), "93 91 06 01 C0 90");
    EXPECT_NO_THROW(Frames::ReadAnswer<EmptyResponse>(Hex("93 91 06 01 C0 93 01 02 03"), false));
    EXPECT_THROW(Frames::ReadAnswer<EmptyResponse>(Hex("93 91 06 01 C0"), false), Wire::WireDecodeException);
}

// A no-data answer or request takes any value in its place and skips exactly that value; only nil (and
// bytes that are no whole value) fail.
TEST(FramesTest, NoDataRecordsSkipAnyBodyWholeAndRefuseNil) {
    struct Case {
        const char* name;
        const char* body;
        bool reads;
    };
    const Case cases[] = {
        {"empty array", "90", true},
        {"array with a nested map", "93 01 81 A1 61 C3 92 C2 C0", true},
        {"array 16", "DC 00 02 CB 3F F0 00 00 00 00 00 00 A0", true},
        {"positive fixint", "05", true},
        {"negative fixint", "FF", true},
        {"true", "C3", true},
        {"int 64", "D3 80 00 00 00 00 00 00 01", true},
        {"double", "CB 40 09 21 F9 F0 1B 86 6E", true},
        {"fixstr", "A3 61 62 63", true},
        {"str 8", "D9 03 61 62 63", true},
        {"bin 16", "C5 00 02 AB CD", true},
        {"fixmap", "82 01 02 A1 6B 90", true},
        {"map 16", "DE 00 01 C0 C0", true},
        {"fixext 4", "D6 05 01 02 03 04", true},
        {"ext 8 of type 99", "C7 03 63 01 02 03", true},
        {"nil", "C0", false},
        {"nothing", "", false},
        {"a string cut short", "A3 61", false},
        {"a map cut short", "82 01 02 03", false},
    };
    const auto marker = Hex("CC 2A");  // a value after the body, which the read must leave alone
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto body = Hex(c.body);
        auto answer = AnswerHead(9);
        const std::size_t head = answer.size();
        answer.insert(answer.end(), body.begin(), body.end());
        if (!c.reads) {
            EXPECT_THROW(Frames::ReadAnswer<EmptyResponse>(answer, false), Wire::WireDecodeException);
            EXPECT_THROW(Frames::ReadAnswer<EmptyRequest>(answer, false), Wire::WireDecodeException);
            continue;
        }
        answer.insert(answer.end(), marker.begin(), marker.end());
        EXPECT_NO_THROW(Frames::ReadAnswer<EmptyResponse>(answer, false));
        EXPECT_NO_THROW(Frames::ReadAnswer<EmptyRequest>(answer, false));
        std::size_t used = 0;
        EXPECT_NO_THROW(Wire::DeserializeAt<EmptyResponse>(answer, head, &used));
        EXPECT_EQ(used, body.size());
        used = 0;
        EXPECT_NO_THROW(Wire::DeserializeAt<EmptyRequest>(answer, head, &used));
        EXPECT_EQ(used, body.size());
    }
    // Written as before: the empty array.
    EXPECT_EQ(ToHex(Wire::Serialize(EmptyRequest{})), "90");
    EXPECT_EQ(ToHex(Wire::Serialize(EmptyResponse{})), "90");
}

TEST(FramesTest, ErrorAnswerBecomesExceptionWithCode) {
    struct Case {
        const char* hex;
        RpcErrorCode code;
        const char* message;
    };
    const Case cases[] = {
        {"93 91 06 07 92 15 A4 70 6F 6F 72 DE AD", RpcErrorCode::NotEnoughResources, "poor"},
        {"93 91 06 07 92 15 C0", RpcErrorCode::NotEnoughResources,
         "Exception of type 'GameShared.ExceptionWithCode' was thrown."},
        {"93 91 06 07 91 CC FA", static_cast<RpcErrorCode>(250),
         "Exception of type 'GameShared.ExceptionWithCode' was thrown."},
    };
    for (const auto& c : cases) {
        try {
            Frames::ReadAnswer<Body>(Hex(c.hex), false);
            ADD_FAILURE() << "no exception for " << c.hex;
        } catch (const ExceptionWithCode& e) {
            EXPECT_EQ(e.Code, c.code) << c.hex;
            EXPECT_STREQ(e.what(), c.message) << c.hex;
        }
    }
    EXPECT_EQ(ToHex(Frames::WriteErrorAnswer(7, RpcException(RpcErrorCode::NotEnoughResources, "poor"))),
              "93 91 06 07 92 15 A4 70 6F 6F 72");
}

TEST(FramesTest, ExceptionTextFormsAndErrorPartFromAnyException) {
    const ExceptionWithCode known(RpcErrorCode::NotEnoughResources, "no blood");
    EXPECT_EQ(known.ToString(), "NotEnoughResources: GameShared.ExceptionWithCode: no blood");
    // Type names are written with dots, in the text form and in the default message alike.
    EXPECT_EQ(
        ExceptionWithCode(static_cast<RpcErrorCode>(15)).ToString(),
        "15: GameShared.ExceptionWithCode: Exception of type 'GameShared.ExceptionWithCode' was thrown.");

    const RpcException fromCoded{ExceptionWithCode(RpcErrorCode::RoomIsFull, "full")};
    EXPECT_EQ(fromCoded.RpcErrorCode, RpcErrorCode::RoomIsFull);
    EXPECT_EQ(fromCoded.ErrorMessage, "full");
    const RpcException fromOther{std::runtime_error("boom")};
    EXPECT_EQ(fromOther.RpcErrorCode, RpcErrorCode::UnhandledException);
    EXPECT_EQ(fromOther.ErrorMessage, "boom");
    EXPECT_FALSE(RpcException(RpcErrorCode::NotFound).ErrorMessage);

    const RpcResponse answer(std::logic_error("bad"), 9);
    EXPECT_EQ(answer.MessageHeader.Message, MessageId::RpcResponse);
    ASSERT_TRUE(answer.Exception);
    EXPECT_EQ(answer.Exception->ErrorMessage, "bad");
}

TEST(FramesTest, AuthorizationRecords) {
    EXPECT_EQ(ToHex(Frames::WriteAuthorize(AuthorizeWebsocket(std::string("t"), "pc"))),
              "93 91 02 A1 74 A2 70 63");
    EXPECT_EQ(ToHex(Frames::WriteAuthorize(AuthorizeWebsocket(std::nullopt, ""))), "93 91 02 C0 A0");
    const auto result = Wire::Deserialize<WebsocketAuthorizeResult>(Hex("92 91 03 C3"));
    EXPECT_EQ(result.Header.Message, MessageId::AuthorizeResult);
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(ToHex(Wire::Serialize(WebsocketAuthorizeResult(false))), "92 91 03 C2");
}

TEST(FramesTest, WriterCompressesFromSixtyFourBytesOn) {
    const auto plain63 = Wire::Serialize(BodyOfSize(63));
    const auto plain64 = Wire::Serialize(BodyOfSize(64));
    ASSERT_EQ(plain63.size(), 63u);
    ASSERT_EQ(plain64.size(), 64u);

    EXPECT_EQ(Wire::Serialize(BodyOfSize(63), Wire::CompressedOptions), plain63);
    const auto wrapped = Wire::Serialize(BodyOfSize(64), Wire::CompressedOptions);
    const auto block = Lz4Block(plain64);
    // ext header (fixext 16 or ext 8 by length), type 99, D2 + plain length, the LZ4 block
    std::vector<std::uint8_t> expected;
    const std::size_t dataLength = block.size() + 5;
    if (dataLength == 16)
        expected = {0xD8, 0x63};
    else
        expected = {0xC7, static_cast<std::uint8_t>(dataLength), 0x63};
    expected.insert(expected.end(), {0xD2, 0x00, 0x00, 0x00, 0x40});
    expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_EQ(ToHex(wrapped), ToHex(expected));
}

TEST(FramesTest, FlaggedAnswerReadsEveryBodyForm) {
    const Body big = BodyOfSize(300);
    const auto plain = Wire::Serialize(big);
    const std::size_t cut = plain.size() / 3;
    const std::vector<std::uint8_t> forms[] = {
        plain,                                          // the server may leave it plain
        Wire::Serialize(big, Wire::CompressedOptions),  // wrapped
        Chunked({{plain.begin(), plain.begin() + static_cast<long>(cut)},
                 {plain.begin() + static_cast<long>(cut), plain.end()}}),
        Chunked({plain}),
    };
    for (const auto& form : forms) {
        const auto frame = Concat(AnswerHead(4), form);
        const auto body = Frames::ReadAnswer<Body>(frame, true);
        EXPECT_EQ(body.Text, big.Text);
        EXPECT_EQ(body.Number, 1);
    }
    // Unflagged, a compressed body is not a record.
    EXPECT_THROW(Frames::ReadAnswer<Body>(Concat(AnswerHead(4), forms[1]), false), Wire::WireDecodeException);
}

TEST(FramesTest, BadCompressedBodiesFailToDecode) {
    const auto plain = Wire::Serialize(BodyOfSize(300));
    const auto block = Lz4Block(plain);
    auto single = [&](std::vector<std::uint8_t> header, const std::vector<std::uint8_t>& data) {
        std::vector<std::uint8_t> ext = std::move(header);
        ext.insert(ext.end(), data.begin(), data.end());
        std::vector<std::uint8_t> out;
        Wire::ByteSink sink(out);
        Wire::Packer p(sink);
        p.pack_ext(ext.size(), Wire::Lz4BlockExtensionType);
        p.pack_ext_body(reinterpret_cast<const char*>(ext.data()), static_cast<std::uint32_t>(ext.size()));
        return Concat(AnswerHead(1), out);
    };
    auto lengthHeader = [](std::size_t n) {
        return std::vector<std::uint8_t>{0xD2, 0, 0, static_cast<std::uint8_t>(n >> 8),
                                         static_cast<std::uint8_t>(n)};
    };
    auto chunkedWithLength = [&](std::size_t n) {
        std::vector<std::uint8_t> out = Hex("92 C7 05 62");
        out.insert(out.end(), {0xD2, 0, 0, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
        out.insert(out.end(), {0xC5, static_cast<std::uint8_t>(block.size() >> 8),
                               static_cast<std::uint8_t>(block.size())});
        out.insert(out.end(), block.begin(), block.end());
        return Concat(AnswerHead(1), out);
    };
    std::vector<std::uint8_t> corrupt(block.begin(), block.end() - 3);
    corrupt[corrupt.size() / 2] ^= 0xFF;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> frame;
        const char* reason;
    };
    const Case cases[] = {
        {"length too large", single(lengthHeader(plain.size() + 1), block), "corrupt LZ4 block"},
        {"length too small", single(lengthHeader(plain.size() - 1), block), "corrupt LZ4 block"},
        {"absurd length", single({0xD2, 0x7F, 0xFF, 0xFF, 0xFF}, block),
         "compressed body declares an invalid length"},
        {"negative length", single({0xD2, 0xFF, 0xFF, 0xFF, 0xFF}, block),
         "compressed body declares an invalid length"},
        {"no length", single({0xA1, 0x61}, block), "compressed body has no length"},
        {"corrupt block", single(lengthHeader(plain.size()), corrupt), "corrupt LZ4 block"},
        // Only extension 99, or an array led by extension 98, is compressed; any other value is the record.
        {"other extension", Concat(AnswerHead(1), Hex("D4 62 01")), "expected array, got ext"},
        {"array led by another extension", Concat(AnswerHead(1), Hex("92 D4 61 01 C4 01 00")),
         "expected str, got ext"},
        {"chunk shorter than its length", chunkedWithLength(plain.size() + 1), "corrupt LZ4 block"},
        {"chunk longer than its length", chunkedWithLength(plain.size() - 1), "corrupt LZ4 block"},
        {"more lengths than chunks", Concat(AnswerHead(1), Hex("92 D5 62 05 05 C4 06 50 92 A2 6F 6B 03")),
         "compressed body has more chunk lengths than chunks"},
        {"more chunks than lengths",
         Concat(AnswerHead(1), Hex("93 D4 62 05 C4 06 50 92 A2 6F 6B 03 C4 01 00")),
         "compressed body has more chunks than chunk lengths"},
        {"chunk not a bin", Concat(AnswerHead(1), Hex("92 D4 62 05 A6 50 92 A2 6F 6B 03")),
         "expected bin, got str"},
        {"chunk with absurd length", Concat(AnswerHead(1), Hex("92 C7 05 62 D2 7F FF FF FF C4 01 00")),
         "compressed body declares an invalid length"},
        {"chunk with negative length", Concat(AnswerHead(1), Hex("92 D4 62 FF C4 01 00")),
         "compressed body declares an invalid length"},
        {"chunk lengths not integers", Concat(AnswerHead(1), Hex("92 D4 62 C0 C4 01 00")),
         "compressed body has no length"},
    };
    for (const auto& c : cases) {
        try {
            Frames::ReadAnswer<Body>(c.frame, true);
            ADD_FAILURE() << c.name;
        } catch (const Wire::WireDecodeException& e) {
            EXPECT_EQ(e.Reason(), c.reason) << c.name;
        }
    }
}

// Hand-written compressed bodies of Body{"ok", 3} (plain 92 A2 6F 6B 03); each LZ4 block here is one
// literal run: a token with the literal count in its high nibble, then the bytes.
TEST(FramesTest, CompressedFormsReadFromTheirExactBytes) {
    struct Case {
        const char* name;
        const char* body;
    };
    const Case cases[] = {
        {"single block, int 32 length", "C7 0B 63 D2 00 00 00 05 50 92 A2 6F 6B 03"},
        {"single block, fixint length", "C7 07 63 05 50 92 A2 6F 6B 03"},
        {"single block, uint 16 length", "C7 09 63 CD 00 05 50 92 A2 6F 6B 03"},
        {"single block, uint 64 length", "C7 0F 63 CF 00 00 00 00 00 00 00 05 50 92 A2 6F 6B 03"},
        {"two chunks", "93 D5 62 03 02 C4 04 30 92 A2 6F C4 03 20 6B 03"},
        {"one chunk, int 32 length", "92 C7 05 62 D2 00 00 00 05 C4 06 50 92 A2 6F 6B 03"},
        {"empty chunk between", "94 C7 03 62 03 00 02 C4 04 30 92 A2 6F C4 01 00 C4 03 20 6B 03"},
    };
    for (const auto& c : cases) {
        const auto frame = Concat(AnswerHead(2), Hex(c.body));
        const auto body = Frames::ReadAnswer<Body>(frame, true);
        EXPECT_EQ(body.Text, "ok") << c.name;
        EXPECT_EQ(body.Number, 3) << c.name;
        // Unflagged, neither form is a record.
        EXPECT_THROW(Frames::ReadAnswer<Body>(frame, false), Wire::WireDecodeException) << c.name;
    }
}
