/*
 * Exercises remote calls made through a WebSocketHandler, with a fake transport that records what
 * is sent and hands back prepared answer frames. A call takes the next number, goes out as one
 * frame, and completes when an answer with that number arrives and the test runs a frame, or at
 * once if the transport answers during the send. Tests steer this through the transport, the
 * manager and the engine clock, and look into the handler's counter, stored answers and
 * compression marks through Access. Connect usually comes first, since calls wait for a link;
 * scripted answers must be set before the call is sent.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Meta/NetworkManager/SocketFixture.h"
#include "Network/GameShared/EmptyRequest.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Mail/Message/MailIncomingMessage.h"
#include "Network/GameShared/Union/Rpc/AcceptIncomingUnionRequest.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"
#include "Network/GameShared/User/Rpc/ProgressRequests.h"

namespace NetworkTests {
namespace {

using GameShared::EmptyRequest;
using GameShared::EmptyResponse;
using GameShared::RpcErrorCode;
using GameShared::User::Rpc::GetSelectedProgressResponse;
using GameShared::User::Rpc::GetServerTimeResponse;

// The answer of call n carries n as its time, so a result tells which answer it came from.
GetServerTimeResponse TimeOf(std::int32_t n) {
    return GetServerTimeResponse{Wire::DateTime(Wire::TimeSpan(n))};
}
// Inverse of TimeOf: reads the tick count back, so the answer built by TimeOf(30) gives 30.
std::int64_t NumberIn(const GetServerTimeResponse& response) {
    return Wire::Ticks(response.ServerTime);
}

// Only the time is set; the rest of the record keeps its defaults. The compression test asserts
// that this still serializes to at least CompressionThreshold bytes, so a change to the record can
// break that precondition.
GetSelectedProgressResponse LargeProgress() {
    GetSelectedProgressResponse response;
    response.ServerTime = Wire::DateTime(Wire::TimeSpan(123456789));
    return response;
}

// Joins the parts in order with nothing between them, so an expected frame can be written as raw
// bytes around a readable command name.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Copies the characters alone, without length or terminator. In the expected frames the length
// sits in the byte before the text.
Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

class WebSocketCallTest : public SocketFixture {
protected:
    // By default a sent call is answered during the send, with its own number as the time. Tests
    // that need another response type, an error or a malformed body replace OnCall; those that
    // need silence set AnswerCalls to false.
    void SetUp() override {
        SocketFixture::SetUp();
        transport.OnCall = [](const SeenCall& call) {
            return std::vector<Bytes>{
                FakeTransport::Answer(call.Envelope.CallNumber, TimeOf(call.Envelope.CallNumber))};
        };
    }

    Tasks::Task<GetServerTimeResponse> ServerTime() {
        return handler->SendRpc<EmptyRequest, GetServerTimeResponse>("GetServerTimeCommand", EmptyRequest{});
    }
    // Numbers in sending order, one entry for each recorded call. A resend adds an entry of its
    // own, so {1, 2} can mean one call sent twice; a send that threw is not recorded.
    std::vector<std::int32_t> SentNumbers() const {
        std::vector<std::int32_t> numbers;
        for (const auto& call : transport.Calls) numbers.push_back(call.Envelope.CallNumber);
        return numbers;
    }
};

// With link and internet ready, no frame has to run: the send and the scripted answer both happen
// inside SendRpc. Zero stored answers at the end shows that an answer is removed once its call has
// taken it.
TEST_F(WebSocketCallTest, NumbersCallsFromOneAndSendsWithinTheCallerWhenReady) {
    Connect();
    auto first = ServerTime();
    ASSERT_EQ(transport.Calls.size(), 1u);  // handed over before the task came back
    auto second = ServerTime();
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(NumberIn(first.Result()), 1);
    EXPECT_EQ(NumberIn(second.Result()), 2);
    EXPECT_EQ(Access::StoredAnswers(*handler), 0u);
}

struct FrameCase {
    // Becomes the suffix of the test name, so GoogleTest requires it to be unique within the suite
    // and made of letters, digits and underscores. The same holds for the other case structs.
    const char* name;
    std::string command;
    // Put into the handler's counter before the call, so the frame must carry exactly this number.
    std::int32_t number;
    bool accept;  // AcceptIncomingUnionRequest{5} instead of EmptyRequest
    Bytes expected;
    // Whether the handler must remember this number as one whose answer may be compressed. It goes
    // together with the flag byte after the number in the frame: 0xc3 when marked, 0xc2 when not.
    bool marked;
};

class WebSocketCallFrameTest : public WebSocketCallTest, public ::testing::WithParamInterface<FrameCase> {};

// Compares the whole frame byte for byte. The layout is MessagePack, so lengths and numbers change
// the bytes: the 20 characters of GetServerTimeCommand give 0xb4 (0xa0 + 20), the 26 of the other
// names give 0xba. Call number 7 fits in one byte, while 300 needs 0xcd followed by 0x01 0x2c, as
// 1 * 256 + 44 = 300.
TEST_P(WebSocketCallFrameTest, WritesTheEnvelopeThenTheRequestAsOneFrame) {
    const auto& c = GetParam();
    Connect();
    // An answer would clear the compression mark, so the call has to stay open until the marks are
    // checked. That is also why the tasks are forgotten rather than read.
    transport.AnswerCalls = false;
    Access::NextCallNumber(*handler) = c.number;
    if (c.accept) {
        handler
            ->SendRpc<GameShared::Union::Rpc::AcceptIncomingUnionRequest, EmptyResponse>(
                c.command, GameShared::Union::Rpc::AcceptIncomingUnionRequest{5})
            .Forget();
    } else {
        handler->SendRpc<EmptyRequest, GetServerTimeResponse>(c.command, EmptyRequest{}).Forget();
    }
    ASSERT_EQ(transport.Calls.size(), 1u);
    EXPECT_EQ(transport.Calls[0].Frame, c.expected);
    const auto& marks = Access::CompressionMarks(*handler);
    EXPECT_EQ(marks, c.marked ? std::vector<std::int32_t>{c.number} : std::vector<std::int32_t>{});
}

INSTANTIATE_TEST_SUITE_P(
    Frames, WebSocketCallFrameTest,
    ::testing::Values(
        FrameCase{"ServerTime", "GetServerTimeCommand", 7, false,
                  Concat({{0x94, 0x91, 0x05, 0xb4}, Text("GetServerTimeCommand"), {0x07, 0xc2, 0x90}}),
                  false},
        FrameCase{"SelectedProgress", "GetSelectedProgressCommand", 300, false,
                  Concat({{0x94, 0x91, 0x05, 0xba},
                          Text("GetSelectedProgressCommand"),
                          {0xcd, 0x01, 0x2c, 0xc3, 0x90}}),
                  true},
        FrameCase{"CaseVariantIsNotCompressed", "getSelectedProgressCommand", 300, false,
                  Concat({{0x94, 0x91, 0x05, 0xba},
                          Text("getSelectedProgressCommand"),
                          {0xcd, 0x01, 0x2c, 0xc2, 0x90}}),
                  false},
        FrameCase{"AcceptUnion", "AcceptIncomingUnionCommand", 7, true,
                  Concat({{0x94, 0x91, 0x05, 0xba},
                          Text("AcceptIncomingUnionCommand"),
                          {0x07, 0xc2, 0x92, 0xc0, 0x05}}),
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// The counter goes from 2147483647 straight to 1, skipping zero and the negative numbers a plain
// overflow could produce. The second call has then used 1, which leaves 2 as the next number.
TEST_F(WebSocketCallTest, WrapsToOneAfterTheLargestNumber) {
    Connect();
    Access::NextCallNumber(*handler) = WebSocketHandler::MaxCallNumber;
    auto last = ServerTime();
    auto next = ServerTime();
    EXPECT_EQ(SentNumbers(), (std::vector<std::int32_t>{2147483647, 1}));
    EXPECT_EQ(NumberIn(last.Result()), 2147483647);
    EXPECT_EQ(NumberIn(next.Result()), 1);
    EXPECT_EQ(Access::NextCallNumber(*handler), 2);
}

// Three calls are open at once and the answers come in as 3, 1, 2. The times are n * 10, so the
// second call must read 20; pairing by arrival order would give it 10 instead.
TEST_F(WebSocketCallTest, MatchesAnswersByNumberWhateverTheirOrder) {
    Connect();
    transport.AnswerCalls = false;
    auto a = ServerTime();
    auto b = ServerTime();
    auto c = ServerTime();
    ASSERT_EQ(SentNumbers(), (std::vector<std::int32_t>{1, 2, 3}));
    for (const std::int32_t n : {3, 1, 2}) Link()->Deliver(FakeTransport::Answer(n, TimeOf(n * 10)));
    Frame();
    ASSERT_TRUE(a.IsCompleted() && b.IsCompleted() && c.IsCompleted());
    EXPECT_EQ(NumberIn(a.Result()), 10);
    EXPECT_EQ(NumberIn(b.Result()), 20);
    EXPECT_EQ(NumberIn(c.Result()), 30);
}

struct LateCase {
    const char* name;
    // Time that passes before the answer to number 1 is delivered: 99 frames are 9.9 seconds,
    // inside the limit, and 105 frames are 10.5 seconds, beyond it.
    int framesBeforeAnswer;  // 100 ms frames
    bool resent;
};

class WebSocketCallDeadlineTest : public WebSocketCallTest, public ::testing::WithParamInterface<LateCase> {};

// Both cases deliver the same answer to number 1 and differ only in when. After the limit the
// handler has already sent the command again as number 2, so the caller's single task stays open
// until an answer to 2 arrives.
TEST_P(WebSocketCallDeadlineTest, UsesAnAnswerWithinTenSecondsAndResendsUnderANewNumberAfter) {
    const auto& c = GetParam();
    Connect();
    transport.AnswerCalls = false;
    auto call = ServerTime();
    Frames(c.framesBeforeAnswer);
    Link()->Deliver(FakeTransport::Answer(1, TimeOf(1)));
    Frame();
    if (!c.resent) {
        ASSERT_TRUE(call.IsCompleted());
        EXPECT_EQ(NumberIn(call.Result()), 1);
        EXPECT_EQ(SentNumbers(), std::vector<std::int32_t>{1});
        return;
    }
    // The answer to the abandoned number does not end the call; the one to the new number does.
    EXPECT_FALSE(call.IsCompleted());
    ASSERT_EQ(SentNumbers(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(transport.Calls[1].Envelope.CommandName, "GetServerTimeCommand");
    Link()->Deliver(FakeTransport::Answer(2, TimeOf(2)));
    Frame();
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(NumberIn(call.Result()), 2);
    EXPECT_EQ(manager.InternetWaits, 2);  // every attempt waits for the internet first
}

INSTANTIATE_TEST_SUITE_P(Deadline, WebSocketCallDeadlineTest,
                         ::testing::Values(LateCase{"At9_9Seconds", 99, false},
                                           LateCase{"At10_5Seconds", 105, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wait must be measured in elapsed frame time. With the wall clock, one hour forward would end
// it at once, and three hours back would put it off far beyond this test. Instead nothing is
// resent after 5 frames, and the resend has happened after 106 frames, or 10.6 seconds.
TEST_F(WebSocketCallTest, TheDeadlineIgnoresAWallClockJump) {
    Connect();
    transport.AnswerCalls = false;
    auto call = ServerTime();
    Engine::Clock::SetUtcNow(Engine::Clock::UtcNow() + std::chrono::hours(1));
    Frames(5);
    EXPECT_EQ(SentNumbers(), std::vector<std::int32_t>{1});
    Engine::Clock::SetUtcNow(Engine::Clock::UtcNow() - std::chrono::hours(3));
    Frames(101);
    EXPECT_EQ(SentNumbers(), (std::vector<std::int32_t>{1, 2}));
}

// Both answers arrive during the send, before the call reads its result. Getting 100 shows that a
// second answer to the same number does not overwrite the stored one.
TEST_F(WebSocketCallTest, KeepsTheFirstAnswerOfANumberAndIgnoresASecond) {
    Connect();
    transport.OnCall = [](const SeenCall& call) {
        const auto n = call.Envelope.CallNumber;
        return std::vector<Bytes>{FakeTransport::Answer(n, TimeOf(100)),
                                  FakeTransport::Answer(n, TimeOf(200))};
    };
    auto call = ServerTime();
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(NumberIn(call.Result()), 100);
}

struct ErrorCase {
    const char* name;
    std::string command;
    RpcErrorCode code;
    std::optional<std::string> message;
    // Appends a valid response body after the error envelope. The call must still raise the error
    // instead of returning that body.
    bool withBody;
};

class WebSocketCallErrorTest : public WebSocketCallTest, public ::testing::WithParamInterface<ErrorCase> {};

// An error answer ends the call like any other: its stored answer and its compression mark must
// both go. The CompressedCommand case matters for the mark, because its command is one that sets
// it.
TEST_P(WebSocketCallErrorTest, RaisesTheServerErrorAndLeavesNothingStored) {
    const auto& c = GetParam();
    Connect();
    transport.OnCall = [&c](const SeenCall& call) {
        Bytes frame = FakeTransport::Error(call.Envelope.CallNumber, c.code, c.message);
        if (c.withBody) {
            const Bytes body = Wire::Serialize(TimeOf(5));
            frame.insert(frame.end(), body.begin(), body.end());
        }
        return std::vector<Bytes>{frame};
    };
    auto call = handler->SendRpc<EmptyRequest, GetServerTimeResponse>(c.command, EmptyRequest{});
    ASSERT_TRUE(call.IsCompleted());
    // FAIL leaves the test when Result returns normally. An exception of another type is not
    // caught here, and GoogleTest reports it as a failure.
    try {
        (void)call.Result();
        FAIL() << "no exception";
    } catch (const GameShared::ExceptionWithCode& e) {
        EXPECT_EQ(e.Code, c.code);
        if (c.message) EXPECT_EQ(std::string(e.what()), *c.message);
    }
    EXPECT_EQ(Access::StoredAnswers(*handler), 0u);
    EXPECT_TRUE(Access::CompressionMarks(*handler).empty());
    // 120 frames are 12 seconds, past the ten-second answer limit, so a retry would show up as a
    // second recorded call.
    Frames(120);
    EXPECT_EQ(transport.Calls.size(), 1u);  // no resend
}

INSTANTIATE_TEST_SUITE_P(Errors, WebSocketCallErrorTest,
                         ::testing::Values(ErrorCase{"WithMessage", "GetServerTimeCommand",
                                                     RpcErrorCode::NotEnoughResources, "not enough", false},
                                           ErrorCase{"CompressedCommand", "GetSelectedProgressCommand",
                                                     RpcErrorCode::UnhandledException, std::nullopt, false},
                                           ErrorCase{"BodyIgnored", "GetServerTimeCommand",
                                                     RpcErrorCode::NotAuthorized, "who", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CompressionCase {
    const char* name;
    std::string command;
    bool compressedBody;
    // False only for a compressed body under a command without the mark. The mark permits
    // compression but does not demand it, so MarkedPlain decodes too.
    bool decodes;
};

class WebSocketCallCompressionTest : public WebSocketCallTest,
                                     public ::testing::WithParamInterface<CompressionCase> {};

// Sends the same response compressed or plain under two command names that differ only in the case
// of the first letter. Just the exact name is marked, so the match is case sensitive. Stored
// answers and marks must be gone even when decoding throws.
TEST_P(WebSocketCallCompressionTest, ReadsCompressedBodiesOnlyForTheMarkedCommands) {
    const auto& c = GetParam();
    const auto expected = LargeProgress();
    // A shorter body would not stand for the compressed case, so the test stops here if the sample
    // record ever drops below the threshold.
    ASSERT_GE(Wire::Serialize(expected).size(), Wire::CompressionThreshold);
    Connect();
    transport.OnCall = [&](const SeenCall& call) {
        return std::vector<Bytes>{
            FakeTransport::Answer(call.Envelope.CallNumber, expected, c.compressedBody)};
    };
    auto call = handler->SendRpc<EmptyRequest, GetSelectedProgressResponse>(c.command, EmptyRequest{});
    ASSERT_TRUE(call.IsCompleted());
    if (c.decodes) {
        // Compares serialized bytes, which covers every serialized field without needing an
        // equality operator on the response.
        EXPECT_EQ(Wire::Serialize(call.Result()), Wire::Serialize(expected));
    } else {
        EXPECT_THROW((void)call.Result(), Wire::WireDecodeException);
    }
    EXPECT_EQ(Access::StoredAnswers(*handler), 0u);
    EXPECT_TRUE(Access::CompressionMarks(*handler).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Compression, WebSocketCallCompressionTest,
    ::testing::Values(CompressionCase{"MarkedCompressed", "GetSelectedProgressCommand", true, true},
                      CompressionCase{"MarkedPlain", "GetSelectedProgressCommand", false, true},
                      CompressionCase{"UnmarkedCompressedFails", "getSelectedProgressCommand", true, false},
                      CompressionCase{"UnmarkedPlain", "getSelectedProgressCommand", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The envelope is valid and matches the call, but the body has the wrong type. The decode error
// goes to the caller, the answer is dropped, and 12 seconds of frames bring no retry, unlike a
// missing answer.
TEST_F(WebSocketCallTest, AnAnswerThatCannotBeDecodedEndsTheCallAndIsNotKept) {
    Connect();
    transport.OnCall = [](const SeenCall& call) {
        Bytes frame = Wire::Serialize(GameShared::RpcResponse(call.Envelope.CallNumber));
        frame.insert(frame.end(), {0x92, 0xa1, 0x78});  // the time as a string
        return std::vector<Bytes>{frame};
    };
    auto call = ServerTime();
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_THROW((void)call.Result(), Wire::WireDecodeException);
    EXPECT_FALSE(Access::IsStored(*handler, 1));
    Frames(120);
    EXPECT_EQ(transport.Calls.size(), 1u);
}

// Passes the two waits one after the other: first no internet, then internet but no link. The
// counter must still be 1 afterwards, because waiting must not use up numbers; the call then goes
// out as number 1.
TEST_F(WebSocketCallTest, WaitsForTheInternetAndTheLinkBeforeTakingANumber) {
    manager.InternetReachable = false;
    auto call = ServerTime();
    Frames(5);
    EXPECT_TRUE(transport.Calls.empty());
    manager.InternetReachable = true;
    Frames(5);  // reachable, but no link yet
    EXPECT_TRUE(transport.Calls.empty());
    EXPECT_EQ(Access::NextCallNumber(*handler), 1);
    Connect();
    Frame();
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(NumberIn(call.Result()), 1);
}

// The first send went out on link 1 and gets no answer. The caller keeps the same task, while the
// resend takes number 2 and travels on link 2, so the result is 2.
TEST_F(WebSocketCallTest, ACallInFlightWhenTheLinkDropsIsResentOnTheNewLink) {
    Connect();
    transport.AnswerCalls = false;
    auto call = ServerTime();
    Link()->Drop();
    ASSERT_TRUE(FramesUntil([&] { return handler->IsReady(); }));
    EXPECT_EQ(transport.Links, 2);
    // Switched on only after the new link is ready, so the answer can come only from a send after
    // that point. The limit of 150 leaves room for the ten-second answer wait to run out.
    transport.AnswerCalls = true;
    ASSERT_TRUE(FramesUntil([&] { return call.IsCompleted(); }, 150));
    ASSERT_EQ(transport.Calls.size(), 2u);
    EXPECT_EQ(transport.Calls[1].Link, 2);
    EXPECT_EQ(NumberIn(call.Result()), 2);
}

TEST_F(WebSocketCallTest, ASendThatFailsAtOnceIsLoggedAndRetriedOnTheNextFrame) {
    Connect();
    // Makes the very next transport operation throw, which is the send of the call below.
    transport.FailAt = transport.Operations + 1;
    transport.Mode = FakeTransport::FailMode::Throw;
    auto call = ServerTime();
    EXPECT_FALSE(call.IsCompleted());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "WebSocketHandler SendSingleRpc catch error fake send failure\n"));
    EXPECT_TRUE(transport.Calls.empty());
    Frame();
    ASSERT_TRUE(call.IsCompleted());
    // The failed attempt had already taken number 1, so the retry carries 2. A failed send is
    // retried on the next frame, without waiting out the ten-second answer limit.
    EXPECT_EQ(NumberIn(call.Result()), 2);
}

// After 10.1 seconds the mark for number 1 must have been replaced by one for number 2. The late
// answer to 1 must not be kept, or it would lie in wait until the counter comes round to 1 again.
TEST_F(WebSocketCallTest, AnAbandonedAttemptLeavesNoCompressionMarkOrAnswerBehind) {
    Connect();
    transport.AnswerCalls = false;
    auto call = handler->SendRpc<EmptyRequest, GetSelectedProgressResponse>("GetSelectedProgressCommand",
                                                                            EmptyRequest{});
    Frames(101);
    EXPECT_EQ(Access::CompressionMarks(*handler), std::vector<std::int32_t>{2});
    Link()->Deliver(FakeTransport::Answer(1, LargeProgress(), true));  // late answer to the abandoned number
    Link()->Deliver(FakeTransport::Answer(2, LargeProgress(), true));
    Frame();
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(Wire::Serialize(call.Result()), Wire::Serialize(LargeProgress()));
    EXPECT_TRUE(Access::CompressionMarks(*handler).empty());
    // A number taken again after a whole cycle never finds the late answer of its earlier use.
    Access::NextCallNumber(*handler) = 1;
    transport.AnswerCalls = true;
    auto again = ServerTime();
    ASSERT_TRUE(again.IsCompleted());
    // A leftover answer to number 1 would hold a different record with the time 123456789. Reading
    // 1 shows that the fresh answer was used.
    EXPECT_EQ(NumberIn(again.Result()), 1);
    EXPECT_EQ(Access::StoredAnswers(*handler), 0u);
}

}  // namespace
}  // namespace NetworkTests

namespace NetworkTests {
namespace {

// Calls 1 to 40 are answered from the highest number down, with a mail push after each answer,
// while this thread runs frames. Answer n carries n * 3, so calls[0] must read 3 and calls[39]
// must read 120.
TEST_F(WebSocketCallTest, AnswersAndPushesArrivingOnAnotherThreadReachTheirCallsAndSubscribers) {
    Connect();
    transport.AnswerCalls = false;
    std::vector<Tasks::Task<GetServerTimeResponse>> calls;
    for (int i = 0; i < 40; ++i) calls.push_back(ServerTime());
    // A plain int without a lock, so the count relies on the subscriber being run by Frame on this
    // thread and not on the delivering one.
    int mails = 0;
    manager.NetworkMessageManager().SubscribeOnMessageReceive<GameShared::Mail::Message::MailIncomingMessage>(
        GameShared::MessageId::MailIncomingMessage, [&](const auto&) { ++mails; });
    const auto link = Link();
    std::thread receiver([link] {
        for (std::int32_t n = 40; n >= 1; --n) {
            link->Deliver(FakeTransport::Answer(n, TimeOf(n * 3)));
            link->Deliver(Wire::Serialize(GameShared::Mail::Message::MailIncomingMessage::Create()));
        }
    });
    // Frames without game or clock time passing (no deadline runs out), while the other thread delivers.
    const auto allDone = [&] {
        for (const auto& call : calls)
            if (!call.IsCompleted()) return false;
        return mails == 40;
    };
    // A limit in real time, since the engine time stands still here. It keeps a lost answer or
    // push from hanging the test forever.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!allDone() && std::chrono::steady_clock::now() < end) {
        Frame(0.0);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const bool done = allDone();
    // Join has to come before the assertion: a failing ASSERT returns from the test, and
    // destroying a thread that is still joinable terminates the program.
    receiver.join();
    ASSERT_TRUE(done);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(NumberIn(calls[i].Result()), (i + 1) * 3);
}

}  // namespace
}  // namespace NetworkTests

namespace NetworkTests {
namespace {

struct BodyCase {
    const char* name;
    std::optional<Bytes> body;  // none: the envelope ends the frame
    bool decodes;
};

class WebSocketCallBodyTest : public WebSocketCallTest, public ::testing::WithParamInterface<BodyCase> {};

// An EmptyResponse has no fields to read, yet its body must be there and be an array. An array of
// any content is skipped, as the two-element case shows; nil, or a frame that ends after the
// envelope, raises a decode error.
TEST_P(WebSocketCallBodyTest, AnEmptyAnswerSkipsItsBodyButNotNilOrNone) {
    const auto& c = GetParam();
    Connect();
    transport.OnCall = [&c](const SeenCall& call) {
        Bytes frame = Wire::Serialize(GameShared::RpcResponse(call.Envelope.CallNumber));
        if (c.body) frame.insert(frame.end(), c.body->begin(), c.body->end());
        return std::vector<Bytes>{frame};
    };
    auto call = handler->SendRpc<EmptyRequest, EmptyResponse>("DeleteAccountCommand", EmptyRequest{});
    ASSERT_TRUE(call.IsCompleted());
    if (c.decodes)
        EXPECT_NO_THROW((void)call.Result());
    else
        EXPECT_THROW((void)call.Result(), Wire::WireDecodeException);
    EXPECT_EQ(Access::StoredAnswers(*handler), 0u);
}

INSTANTIATE_TEST_SUITE_P(Bodies, WebSocketCallBodyTest,
                         ::testing::Values(BodyCase{"EmptyArray", Bytes{0x90}, true},
                                           BodyCase{"Array", Bytes{0x92, 0x01, 0xa1, 0x61}, true},
                                           BodyCase{"Nil", Bytes{0xc0}, false},
                                           BodyCase{"Missing", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Decoding stops at the end of the response record. The three extra bytes neither spoil the result
// nor leave anything stored.
TEST_F(WebSocketCallTest, BytesAfterTheResponseRecordAreIgnored) {
    Connect();
    transport.OnCall = [](const SeenCall& call) {
        Bytes frame = FakeTransport::Answer(call.Envelope.CallNumber, TimeOf(77));
        frame.insert(frame.end(), {0xff, 0x00, 0xc1});
        return std::vector<Bytes>{frame};
    };
    auto call = ServerTime();
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(NumberIn(call.Result()), 77);
    EXPECT_EQ(Access::StoredAnswers(*handler), 0u);
}

// Covers both places where a call can be waiting: one already sent without an answer, and one held
// back before sending. Destroying the handler must complete both tasks with a cancellation, so
// that no caller waits forever.
TEST_F(WebSocketCallTest, CallsStillWaitingWhenTheHandlerGoesAwayEndCancelled) {
    Connect();
    transport.AnswerCalls = false;
    auto answering = ServerTime();  // sent, waiting for its answer
    manager.InternetReachable = false;
    auto reaching = ServerTime();  // waiting for the internet
    Frame();
    ASSERT_FALSE(answering.IsCompleted());
    ASSERT_FALSE(reaching.IsCompleted());

    // Cleared before the reset, so the manager does not keep referring to the handler that goes
    // away.
    manager.Handler = nullptr;
    handler.reset();
    // Ends the condition the second call was waiting for. When it resumes in the frames below, it
    // must notice that the handler is gone instead of sending.
    manager.InternetReachable = true;
    Frames(3);
    for (auto* call : {&answering, &reaching}) {
        ASSERT_TRUE(call->IsCompleted());
        EXPECT_THROW(std::move(*call).Result(), Tasks::OperationCanceledException);
    }
}

}  // namespace
}  // namespace NetworkTests
