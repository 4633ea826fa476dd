// Mailbox calls through the facade to the loopback server: the request as the server reads it, the typed
// answer back.

#include "Integration/FacadeFixture.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace IntegrationTests {
namespace {

namespace Commands = Network::RpcCommands;
using MailCallTest = FacadeFixture;

TEST_F(MailCallTest, FetchingMailSendsTheLastKnownIdAndReturnsTheMessages) {
    Commands::GetMailCommand::Response answer;
    // Only 102 is marked read, so the two flags differ and the checks below would notice them
    // swapped or lost on the way.
    for (std::int64_t id : {101, 102}) {
        GameShared::Mail::Data::MailMessageDto message;
        message.Id = id;
        message.IsRead = id == 102;
        answer.Messages.push_back(message);
    }
    server.OnCall("GetMailCommand",
                  [answer](const TestServer::CallInfo&) { return TestServer::Reply(answer); });
    ConnectFacade();

    // The scripted answer ignores the request and returns both messages whatever id is passed;
    // that 100 really travelled is proved only by decoding the recorded call at the end.
    auto call = facade->GetMailMessagesAsync(100);
    ASSERT_TRUE(Done(call));
    const auto& messages = call.Result();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].Id, 101);
    EXPECT_FALSE(messages[0].IsRead);
    EXPECT_TRUE(messages[1].IsRead);
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].CommandName, "GetMailCommand");
    EXPECT_EQ(TestServer::RequestOf<Commands::GetMailCommand::Request>(calls[0]).LastKnownMailId, 100);
}

TEST_F(MailCallTest, ARefusedRewardReachesTheCallerWithItsCode) {
    server.OnCall("TakeMailRewardCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(GameShared::RpcErrorCode::RewardAlreadyTaken, "taken");
    });
    ConnectFacade();
    auto call = facade->TakeMailRewardAsync(7);
    // A refused call still counts as done; the refusal surfaces only when Result() is called.
    ASSERT_TRUE(Done(call));
    try {
        call.Result();
        // Reached only if Result() returns normally; an exception of another type would leave the
        // test body and fail it through gtest.
        ADD_FAILURE() << "no refusal";
    } catch (const GameShared::ExceptionWithCode& error) {
        EXPECT_EQ(error.Code, GameShared::RpcErrorCode::RewardAlreadyTaken);
    }
    const auto calls = server.Calls();
    // Exactly one recorded call also shows that the refusal was not sent again.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(TestServer::RequestOf<Commands::TakeMailRewardCommand::Request>(calls[0]).MailId, 7);
}

}  // namespace
}  // namespace IntegrationTests
