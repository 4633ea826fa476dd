// Calls through the real WebSocketHandler against the loopback server: numbers matched in any order,
// a second answer ignored, server errors, both forms of a compressed answer, undecodable answers, and
// resending after a lost, garbled or late answer and after a dropped link.

#include "Integration/ClientFixture.h"
#include "Meta/NetworkManager/WebSocketHandlerRpc.h"
#include "Network/GameShared/EmptyRequest.h"
#include "Network/GameShared/User/Rpc/ProgressRequests.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using namespace std::chrono_literals;
using GameShared::EmptyRequest;
using GameShared::User::Rpc::GetSelectedProgressResponse;
using GameShared::User::Rpc::GetServerTimeResponse;
using TestServer::Answer;
using TestServer::BodyForm;

// Each test scripts the server's answer with OnCall, starts a call through the handler and runs
// frames until its task completes. The time answers carry the number of the call they belong to,
// so the result shows which attempt was accepted, while server.Calls() shows how many were sent. A
// script must be in place before its call starts. Calls pile up for the whole test, so the loops
// that send repeatedly compare against a count taken beforehand. Attempts time out on the engine's
// clock, which the tests push forward with Frame.
constexpr const char* TimeCommand = "GetServerTimeCommand";

// The answer names the call number it answers, so a mismatch shows.
GetServerTimeResponse TimeFor(std::int32_t callNumber) {
    // Call 2 is answered with 1002 ticks, and NumberIn takes the 1000 off again to give 2. Both
    // functions must use the same offset.
    return GetServerTimeResponse{Wire::DateTime(Wire::TimeSpan(1000 + callNumber))};
}
std::int64_t NumberIn(const GetServerTimeResponse& response) {
    return Wire::Ticks(response.ServerTime) - 1000;
}

// Reads as a GetServerTimeResponse when plain (the padding is skipped).
struct PaddedTime {
    Wire::DateTime ServerTime{};
    std::string Padding;
};
// Key 0 holds the time and key 1 is extra, so when this body fails to decode in the test below,
// the compression is the cause and not the shape of the record.
WIRE_RECORD(PaddedTime, (0, ServerTime), (1, Padding));

class SocketCallTest : public ClientFixture {
protected:
    // Only starts the call and does not wait, which lets a test have several in flight at once.
    Tasks::Task<GetServerTimeResponse> CallTime() {
        return handler->SendRpc<EmptyRequest, GetServerTimeResponse>(TimeCommand, EmptyRequest{});
    }
    // A fatal failure in here leaves only this helper, not the test that called it, so a timeout
    // is reported and the test still runs on to its next line.
    template <class T>
    void Finish(Tasks::Task<T>& task) {
        ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
    }
};

TEST_F(SocketCallTest, CallsStartedTogetherGetTheirOwnAnswersWhateverTheOrder) {
    server.OnCall(TimeCommand, [](const TestServer::CallInfo& call) {
        Answer answer = TestServer::Reply(TimeFor(call.CallNumber));
        // Call 2 is answered at once and overtakes call 1, so matching answers by arrival would
        // swap the two results.
        if (call.CallNumber == 1) answer.Delay = 150ms;  // the first answer comes last
        return answer;
    });
    Connect();
    auto first = CallTime();
    auto second = CallTime();
    Finish(first);
    Finish(second);
    EXPECT_EQ(NumberIn(first.Result()), 1);
    EXPECT_EQ(NumberIn(second.Result()), 2);
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 2u);
    // Numbering starts at 1 on a new handler and follows the order in which the calls were
    // started.
    EXPECT_EQ(calls[0].CallNumber, 1);
    EXPECT_EQ(calls[1].CallNumber, 2);
    EXPECT_FALSE(calls[0].UseCompression);
}

TEST_F(SocketCallTest, SecondAnswerAndStrayNumbersAreIgnored) {
    server.OnCall(TimeCommand, [](const TestServer::CallInfo& call) {
        Answer answer = TestServer::Reply(TimeFor(call.CallNumber));
        // For call 1 the real answer reads as 1 and this later one as 501, so the result tells
        // which was kept.
        answer.SecondBody = Wire::Serialize(TimeFor(call.CallNumber + 500));
        // For call 1 this is 101, a number no call is waiting for. It arrives first and must not
        // complete the pending task.
        answer.StrayNumberFirst = call.CallNumber + 100;
        return answer;
    });
    Connect();
    auto task = CallTime();
    Finish(task);
    EXPECT_EQ(NumberIn(task.Result()), 1);
    // A further call shows that the surplus answers left nothing behind that upsets the next one.
    auto next = CallTime();
    Finish(next);
    EXPECT_EQ(NumberIn(next.Result()), 2);
    EXPECT_EQ(server.Calls().size(), 2u);
}

TEST_F(SocketCallTest, ServerErrorBecomesExceptionWithCodeAndMessage) {
    server.OnCall(TimeCommand, [](const TestServer::CallInfo&) {
        return TestServer::Fail(GameShared::RpcErrorCode::NotEnoughResources, "not enough blood");
    });
    Connect();
    auto task = CallTime();
    Finish(task);
    // Caught by hand and not with EXPECT_THROW, because both the code and the message of the
    // exception are checked.
    try {
        (void)task.Result();
        ADD_FAILURE() << "the call did not fail";
    } catch (const GameShared::ExceptionWithCode& e) {
        EXPECT_EQ(e.Code, GameShared::RpcErrorCode::NotEnoughResources);
        EXPECT_STREQ(e.what(), "not enough blood");
    }
    EXPECT_EQ(server.Calls().size(), 1u);  // no resend after an error
}

TEST_F(SocketCallTest, CompressedCommandReadsPlainAndSingleBlockAnswersAlike) {
    GetSelectedProgressResponse progress;
    progress.Progress.Name = "a vampire whose progress is long enough to be compressed on the wire";
    progress.Progress.Level = 42;
    Connect();
    for (BodyForm form : {BodyForm::Plain, BodyForm::Lz4Block}) {
        SCOPED_TRACE(static_cast<int>(form));
        // Setting the script again replaces the one of the previous round. The form is captured by
        // value because it changes with each round, while progress outlives the loop.
        server.OnCall("GetSelectedProgressCommand",
                      [&, form](const TestServer::CallInfo&) { return TestServer::Reply(progress, form); });
        auto task =
            handler->SendRpc<EmptyRequest, GetSelectedProgressResponse>("GetSelectedProgressCommand", {});
        Finish(task);
        EXPECT_EQ(task.Result().Progress.Name, progress.Progress.Name);
        EXPECT_EQ(task.Result().Progress.Level, 42);
        // The flag is set in both rounds: it belongs to the command sent, and the server may still
        // answer it plain.
        EXPECT_TRUE(server.Calls().back().UseCompression);
    }
}

TEST_F(SocketCallTest, UndecodableAnswersFailTheCallWithoutResend) {
    struct Case {
        const char* name;
        Answer answer;
    };
    Answer garbage;
    garbage.GarbageBody = true;
    // Compressed although the command is not one of the compressed ones: never unpacked, so the body
    // is an extension value where a record belongs.
    const Answer compressedUnasked = TestServer::Reply(
        PaddedTime{Wire::DateTime(Wire::TimeSpan(5)), std::string(100, 'x')}, BodyForm::Lz4Block);
    Connect();
    for (const Case& c : {Case{"garbage body", garbage},
                          Case{"compressed body of an unflagged command", compressedUnasked}}) {
        SCOPED_TRACE(c.name);
        const std::size_t before = server.Calls().size();
        server.OnCall(TimeCommand, [answer = c.answer](const TestServer::CallInfo&) { return answer; });
        auto task = CallTime();
        Finish(task);
        EXPECT_THROW((void)task.Result(), Wire::WireDecodeException);
        // The frame itself was readable, so the failure can be given to its call at once. A
        // garbled frame, as in the next test, names no call and leaves it waiting until its time
        // runs out.
        EXPECT_EQ(server.Calls().size(), before + 1);
    }
}

TEST_F(SocketCallTest, LostGarbledOrLateAnswerIsSentAgainUnderANewNumber) {
    struct Case {
        const char* name;
        void (*firstAttempt)(Answer&);
    };
    const Case cases[] = {
        {"no answer", [](Answer& a) { a.NoAnswer = true; }},
        {"garbled frame", [](Answer& a) { a.GarbageFrame = true; }},
        {"late answer", [](Answer& a) { a.Delay = 400ms; }},
    };
    Connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = server.Calls().size();
        server.OnCall(TimeCommand, [&c, before, this](const TestServer::CallInfo& call) {
            Answer answer = TestServer::Reply(TimeFor(call.CallNumber));
            // The call is already recorded when the handler runs. With before at 2, the first
            // attempt sees 3 and is spoilt, while the resend sees 4 and gets the normal answer.
            if (server.Calls().size() == before + 1) c.firstAttempt(answer);
            return answer;
        });
        auto task = CallTime();
        // The clock may jump only once the first attempt has reached the server, so that it is
        // this attempt that times out.
        ASSERT_TRUE(FramesUntil([&] { return server.Calls().size() == before + 1; }));
        Frame(10.5);  // the attempt's 10 s run out on the engine's clock
        Finish(task);
        const auto calls = server.Calls();
        ASSERT_EQ(calls.size(), before + 2);
        EXPECT_NE(calls[before].CallNumber, calls[before + 1].CallNumber);
        // The task must hold the answer to the resend. One that took the late answer to the
        // abandoned number would show the first number instead.
        EXPECT_EQ(NumberIn(task.Result()), calls[before + 1].CallNumber);
    }
    // Checked once after the loop because the log gathers over all the cases; the garbled frame is
    // the one that brings this line.
    EXPECT_TRUE(log.Contains("WebSocketHandler Failed to deserialize server websocket message"));
}

TEST_F(SocketCallTest, CallInFlightWhenTheLinkDropsIsAnsweredOnTheNewLink) {
    server.OnCall(TimeCommand, [](const TestServer::CallInfo& call) {
        Answer answer = TestServer::Reply(TimeFor(call.CallNumber));
        // Only calls arriving on the first link cut it, so the resend on link 2 is answered
        // normally.
        answer.DropLink = call.Link == 1;
        return answer;
    });
    Connect();
    auto task = CallTime();
    // Both conditions are needed: the handler is ready before the drop too, and a second link
    // counts as opened before it is ready for calls.
    ASSERT_TRUE(FramesUntil([&] { return server.LinkCount() == 2 && handler->IsReady(); }));
    // Runs the first attempt past its 10 s. Doing so after link 2 is ready gives the resend a link
    // to go out on.
    Frame(10.5);
    Finish(task);
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].Link, 2);
    EXPECT_EQ(NumberIn(task.Result()), calls[1].CallNumber);
}

}  // namespace
}  // namespace IntegrationTests
