/*
 * Scripts the outcome of each send of an RPC command and checks whether the call is sent again,
 * how long it waits first, what the caller finally gets and which lines are logged. An entry in
 * `calls.Outcomes` is used up by one send and throws its failure there; once the entries run out,
 * a send succeeds. Time moves through the fixture's steps, so the waits are measured in game time.
 * `calls.Sent` and the log keep growing over a test, and some tests clear the former before
 * counting a new call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Meta/NetworkManager/CallPathFixture.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace NetworkTests {
namespace {

using GameShared::RpcErrorCode;
using Network::RpcCommands::ResendRPCType;
namespace Commands = Network::RpcCommands;

// Returns a closure rather than throwing, because the failure has to arise at the moment of the
// send that uses it. A plain runtime_error stands for a failure that carries no server code.
std::function<void()> TransportFailure() {
    return [] { throw std::runtime_error("link lost"); };
}
// Code and message are copied into the closure, so one can be scripted for a send that happens
// long after this call returned.
std::function<void()> ServerError(RpcErrorCode code, std::string message = "refused") {
    return [code, message] { throw GameShared::ExceptionWithCode(code, message); };
}
// Throws the decoder's own exception type. The resend loop treats it differently from a lost link:
// the cases below expect it to be final after one send.
std::function<void()> DecodeFailure() {
    return [] { throw Wire::WireDecodeException("Invalid Guid Size."); };
}

// Returns the text of the failure the task holds, or an empty string when Result gives a value.
// The tests call it after RunUntilDone, so the outcome is already settled. A success and a failure
// with empty text look the same here, which is why the table test checks IsFaulted as well.
template <class TTask>
std::string FailureMessage(TTask& task) {
    try {
        task.Result();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

using ResendLoopTest = CallPathFixture;

TEST_F(ResendLoopTest, TransportFailuresAreResentAfterGrowingWaitsThenTheAnswerReturns) {
    // Three failures use up three sends; the fourth finds no scripted outcome and succeeds, hence
    // the four entries expected in `Sent`.
    calls.Outcomes = {TransportFailure(), TransportFailure(), TransportFailure()};
    auto task = calls.Execute(Commands::SpendCurrencyCommand{}, {});
    RunUntilDone(task);

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    ASSERT_EQ(calls.Sent.size(), 4u);
    // The wait starts at 0.1 s and grows by 0.5 s with each failure in a row.
    const double waits[] = {0.1, 0.6, 1.1};
    for (std::size_t i = 0; i < 3; ++i) {
        const double gap = calls.Sent[i + 1].GameTime - calls.Sent[i].GameTime;
        // The lower bound allows for rounding in the subtraction. The upper one leaves 0.02 s
        // because a wait can end only on a frame, so the second gap may lie anywhere from 0.6 to
        // just under 0.62 s.
        EXPECT_GE(gap, waits[i] - 1e-9) << "wait " << i;
        EXPECT_LT(gap, waits[i] + 0.02) << "wait " << i;
    }
    const std::string sending = "NetworkManager Sending RPC Command: SpendCurrencyCommand";
    const std::string failed = "SpendCurrencyCommand catch exception link lost";
    const std::string resend = "SpendCurrencyCommand resend";
    // Compares the whole log, so an extra or missing line fails the test as well. The response
    // line follows the last send alone.
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{
                                sending, failed, resend, sending, failed, resend, sending, failed, resend,
                                sending, "NetworkManager Got RPC Response Command: SpendCurrencyCommand"}));
    EXPECT_EQ(log->Lines(Engine::LogType::Error), (std::vector<std::string>{failed, failed, failed}));
}

TEST_F(ResendLoopTest, TheResendWaitCountsScaledGameTimeAndStandsStillAtTimeScaleZero) {
    calls.Outcomes = {TransportFailure()};
    auto task = calls.Execute(Commands::SpendCurrencyCommand{}, {});
    // One hundred steps of 0.01 s at scale zero are a full second of real time, ten times the
    // first wait, and still nothing is sent.
    for (int i = 0; i < 100; ++i) Step(0.01, 0.0);
    EXPECT_EQ(calls.Sent.size(), 1u);
    // Five steps at scale one add 0.05 s, half of the 0.1 s wait. A resend here would mean that
    // the frozen second had been counted after all.
    for (int i = 0; i < 5; ++i) Step(0.01, 1.0);
    EXPECT_EQ(calls.Sent.size(), 1u);
    RunUntilDone(task);
    EXPECT_EQ(calls.Sent.size(), 2u);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(ResendLoopTest, WaitsStartAgainAtOneHundredMillisecondsForEveryCall) {
    calls.Outcomes = {TransportFailure(), TransportFailure()};
    auto first = calls.Execute(Commands::SpendCurrencyCommand{}, {});
    RunUntilDone(first);
    // Drops the first call's sends so that indexes 0 and 1 below belong to the second call.
    calls.Sent.clear();
    calls.Outcomes = {TransportFailure()};
    auto second = calls.Execute(Commands::SpendCurrencyCommand{}, {});
    RunUntilDone(second);
    ASSERT_EQ(calls.Sent.size(), 2u);
    // The first call has already waited 0.1 and 0.6 s. Had the wait carried over, the gap here
    // would be 1.1 s; under 0.12 s shows that a new call begins at 0.1 s again.
    EXPECT_LT(calls.Sent[1].GameTime - calls.Sent[0].GameTime, 0.12);
}

// What reaches the caller, by resend type and failure.
struct FailureCase {
    const char* name;
    ResendRPCType resend;
    // One entry per send, in order. A case with more sends than entries ends in success: three
    // outcomes and four sends means the last send was answered.
    std::vector<std::function<void()>> outcomes;
    std::size_t sends;    // how many times the request went out
    bool faulted;         // the caller gets the failure
    std::string failure;  // its message
    // The full list of error lines in order; information lines are not compared.
    std::vector<std::string> errorLines;
};

class ResendByTypeTest : public CallPathFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ResendByTypeTest, FailuresReachTheCallerOrAreResentAsTheResendTypeSays) {
    const FailureCase& c = GetParam();
    calls.Outcomes.assign(c.outcomes.begin(), c.outcomes.end());
    auto task = calls.Execute(Commands::SpendCurrencyCommand{}, {}, c.resend);
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(calls.Sent.size(), c.sends);
    EXPECT_EQ(task.IsFaulted(), c.faulted);
    // Read only for a faulted task; the cases that succeed leave `failure` empty.
    if (c.faulted) EXPECT_EQ(FailureMessage(task), c.failure);
    EXPECT_EQ(log->Lines(Engine::LogType::Error), c.errorLines);
}

// A server error is logged as command, message and the code's name, while other exceptions use the
// "catch exception" form. The resend type has no influence on which form is written.
const std::string kRefused = "SpendCurrencyCommand: not enough (NotEnoughResources)";
const std::string kLost = "SpendCurrencyCommand catch exception link lost";
const std::string kUnreadable = "SpendCurrencyCommand catch exception Invalid Guid Size.";

// With None the first failure is final, whether it comes from the link or the server. Exception
// hands a server error to the caller after one send, while ExceptionWithCode resends it, and a
// lost link too, until the fourth send is answered. An unreadable answer is final under both
// Exception and ExceptionWithCode.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResendByTypeTest,
    ::testing::Values(FailureCase{"ServerErrorIsRethrownAfterOneTry",
                                  ResendRPCType::Exception,
                                  {ServerError(RpcErrorCode::NotEnoughResources, "not enough")},
                                  1,
                                  true,
                                  "not enough",
                                  {kRefused}},
                      FailureCase{
                          "ServerErrorIsResentWithResendTypeExceptionWithCode",
                          ResendRPCType::ExceptionWithCode,
                          {ServerError(RpcErrorCode::NotEnoughResources, "not enough"),
                           ServerError(RpcErrorCode::NotEnoughResources, "not enough"), TransportFailure()},
                          4,
                          false,
                          "",
                          {kRefused, kRefused, kLost}},
                      FailureCase{"NoneGivesTheFirstTransportFailure",
                                  ResendRPCType::None,
                                  {TransportFailure()},
                                  1,
                                  true,
                                  "link lost",
                                  {kLost}},
                      FailureCase{"NoneGivesTheFirstServerError",
                                  ResendRPCType::None,
                                  {ServerError(RpcErrorCode::NotEnoughResources, "not enough")},
                                  1,
                                  true,
                                  "not enough",
                                  {kRefused}},
                      FailureCase{"UnreadableAnswerIsFinalWithException",
                                  ResendRPCType::Exception,
                                  {DecodeFailure()},
                                  1,
                                  true,
                                  "Invalid Guid Size.",
                                  {kUnreadable}},
                      FailureCase{"UnreadableAnswerIsFinalWithExceptionWithCode",
                                  ResendRPCType::ExceptionWithCode,
                                  {DecodeFailure()},
                                  1,
                                  true,
                                  "Invalid Guid Size.",
                                  {kUnreadable}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResendLoopTest, TheServerErrorReachesTheCallerAsTheSameCodeAndMessage) {
    calls.Outcomes = {ServerError(RpcErrorCode::NameIsNotUnique, "taken")};
    auto task = calls.Execute(Commands::CheckNameCommand{}, {});
    RunUntilDone(task);
    try {
        task.Result();
        // Reached only if Result did not throw; without it a call that wrongly succeeds would pass
        // the test. An exception of another type is not caught below and fails the test too.
        ADD_FAILURE() << "no failure";
    } catch (const GameShared::ExceptionWithCode& error) {
        EXPECT_EQ(error.Code, RpcErrorCode::NameIsNotUnique);
        EXPECT_STREQ(error.what(), "taken");
    }
}

TEST_F(ResendLoopTest, AnIgnoredCodeWritesNoErrorLineAndStillReachesTheCaller) {
    // The code thrown first is the second entry, so the check must go through the list and not
    // stop at its head.
    const std::array<RpcErrorCode, 2> ignore{RpcErrorCode::ProgressNotFound, RpcErrorCode::NameIsNotUnique};
    calls.Outcomes = {ServerError(RpcErrorCode::NameIsNotUnique, "taken")};
    auto ignored = calls.Execute(Commands::CheckNameCommand{}, {}, ignore);
    RunUntilDone(ignored);
    EXPECT_EQ(FailureMessage(ignored), "taken");
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    // The sending line stands alone: the failed call writes no response line, and the ignored code
    // no error line.
    EXPECT_EQ(log->Lines(),
              (std::vector<std::string>{"NetworkManager Sending RPC Command: CheckNameCommand"}));

    // Another code on the same list's call is logged; an ignored code under ExceptionWithCode is still
    // resent.
    calls.Outcomes = {ServerError(RpcErrorCode::NotEnoughResources, "poor")};
    auto logged = calls.Execute(Commands::CheckNameCommand{}, {}, ignore);
    RunUntilDone(logged);
    EXPECT_EQ(FailureMessage(logged), "poor");
    // The log is not cleared between the calls, so a single error line here also confirms that the
    // first call wrote none.
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"CheckNameCommand: poor (NotEnoughResources)"}));
    calls.Sent.clear();
    calls.Outcomes = {ServerError(RpcErrorCode::NameIsNotUnique, "taken")};
    // Ignoring a code affects logging only. The resend type still decides about sending again, so
    // the refused call goes out twice and succeeds.
    auto resent = calls.Execute(Commands::CheckNameCommand{}, {}, ResendRPCType::ExceptionWithCode, ignore);
    RunUntilDone(resent);
    EXPECT_FALSE(resent.IsFaulted());
    EXPECT_EQ(calls.Sent.size(), 2u);
}

TEST_F(ResendLoopTest, NoLogCommandsWriteNoInformationLinesButStillTheirErrorLines) {
    auto quiet = calls.Execute(Commands::SetLocationCheckpointCommand{}, {});
    RunUntilDone(quiet);
    EXPECT_FALSE(quiet.IsFaulted());
    EXPECT_EQ(log->Count(), 0u);

    // The lost link is resent and the server's refusal then ends the call, which gives two
    // failures of different kinds in one call.
    calls.Outcomes = {TransportFailure(), ServerError(RpcErrorCode::NotAllowed, "no")};
    auto failing = calls.Execute(Commands::SetLocationCheckpointCommand{}, {});
    RunUntilDone(failing);
    EXPECT_EQ(FailureMessage(failing), "no");
    // No "resend" line stands between the two errors: that line belongs to the information lines
    // which this command leaves out.
    EXPECT_EQ(log->Lines(),
              (std::vector<std::string>{"SetLocationCheckpointCommand catch exception link lost",
                                        "SetLocationCheckpointCommand: no (NotAllowed)"}));
}

TEST_F(ResendLoopTest, TheNoLogListHoldsTheFourQuietCommandsInOrder) {
    // Order and content are compared together, so a command added to the list has to be added here
    // as well.
    EXPECT_EQ(calls.CommandsToDisableLogs(),
              (std::vector<std::string>{"GetGlobalStatisticsCommand", "SetLocationPlayerPositionCommand",
                                        "SetRoomTransformCommand", "SetLocationCheckpointCommand"}));
}

}  // namespace
}  // namespace NetworkTests
