// A server call through the whole facade against the loopback server: session, socket link, call path.

#include "Integration/FacadeFixture.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using GameShared::User::Rpc::GetServerTimeResponse;

using FacadeCallTest = FacadeFixture;

TEST_F(FacadeCallTest, ACallThroughTheFacadeComesBackTyped) {
    // The server sends a fixed, non-zero time, so equal ticks at the end mean the value itself
    // came through encoding and decoding.
    const GetServerTimeResponse sent{Wire::DateTime(Wire::TimeSpan(638000000000000000))};
    server.OnCall("GetServerTimeCommand",
                  [sent](const TestServer::CallInfo&) { return TestServer::Reply(sent); });
    ConnectFacade();
    auto call = facade->GetServerTime();
    ASSERT_TRUE(FramesUntil([&] { return call.IsCompleted(); }));
    EXPECT_EQ(Wire::Ticks(call.Result().ServerTime), Wire::Ticks(sent.ServerTime));
    const auto calls = server.Calls();
    // Connecting the facade adds nothing to Calls(), so index 0 is the call under test.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].CommandName, "GetServerTimeCommand");
}

TEST_F(FacadeCallTest, AServerRefusalReachesTheCallerAfterOneSending) {
    server.OnCall("CheckNameCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(GameShared::RpcErrorCode::NameIsNotUnique, "taken");
    });
    ConnectFacade();
    Network::RpcCommands::CheckNameCommand::Request request;
    auto call = facade->Send<Network::RpcCommands::CheckNameCommand>(request);
    ASSERT_TRUE(FramesUntil([&] { return call.IsCompleted(); }));
    try {
        // Result() rethrows the failure kept in the finished call. Without ADD_FAILURE a call that
        // succeeded would pass unnoticed; an exception of another type is not caught here and
        // fails the test as well.
        call.Result();
        ADD_FAILURE() << "no refusal";
    } catch (const GameShared::ExceptionWithCode& error) {
        EXPECT_EQ(error.Code, GameShared::RpcErrorCode::NameIsNotUnique);
    }
    // A second entry would mean that the refused command was sent again.
    EXPECT_EQ(server.Calls().size(), 1u);
}

TEST_F(FacadeCallTest, AnAnswerThatCannotBeReadIsFinalAndNotSentAgain) {
    server.OnCall("GetServerTimeCommand", [](const TestServer::CallInfo&) {
        TestServer::Answer answer;
        answer.GarbageBody = true;
        return answer;
    });
    ConnectFacade();
    auto call = facade->GetServerTime();
    // The call ends instead of staying pending: the decoding failure is kept in the task and comes
    // out when Result() is read.
    ASSERT_TRUE(FramesUntil([&] { return call.IsCompleted(); }));
    EXPECT_THROW(call.Result(), Wire::WireDecodeException);
    EXPECT_EQ(server.Calls().size(), 1u);
}

}  // namespace
}  // namespace IntegrationTests
