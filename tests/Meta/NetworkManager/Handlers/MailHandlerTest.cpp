#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Meta/NetworkManager/CallPath/CallPathFixture.h"
#include "Meta/NetworkManager/Handlers/MailHandler.h"
#include "Meta/NetworkManager/Handlers/RequestWireText.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace NetworkTests {
namespace {

namespace Commands = Network::RpcCommands;
using Handler = Meta::NetworkManager::MailHandler<FakeRpcCalls>;
using GameShared::Mail::Data::MailCategory;
using GameShared::Mail::Data::TextWithParameters;

class MailHandlerTest : public CallPathFixture {
protected:
    Handler handler{calls};
};

struct MailCall {
    std::string name;
    std::function<Tasks::Task<void>(Handler&)> call;
    std::string wireName;
    std::function<std::string(const FakeRpcCalls&)> sentRequest;
    std::string expectedRequest;
};

TEST_F(MailHandlerTest, EachCallSendsItsCommandWithTheGivenFields) {
    const std::vector<MailCall> cases = {
        {"get from the start", [](Handler& h) -> Tasks::Task<void> { co_await h.GetMessagesAsync(0); },
         "GetMailCommand", [](const FakeRpcCalls& c) { return WireText(c.RequestAt<Commands::GetMailCommand::Request>(0)); },
         "[0]"},
        {"get after a mail", [](Handler& h) -> Tasks::Task<void> { co_await h.GetMessagesAsync(9000000000LL); },
         "GetMailCommand", [](const FakeRpcCalls& c) { return WireText(c.RequestAt<Commands::GetMailCommand::Request>(0)); },
         "[9000000000]"},
        {"delete", [](Handler& h) { return h.DeleteMailAsync(17); }, "DeleteMailCommand",
         [](const FakeRpcCalls& c) { return WireText(c.RequestAt<Commands::DeleteMailCommand::Request>(0)); }, "[17]"},
        {"read", [](Handler& h) { return h.SetMailReadAsync(-3); }, "SetMailReadCommand",
         [](const FakeRpcCalls& c) { return WireText(c.RequestAt<Commands::SetMailReadCommand::Request>(0)); }, "[-3]"},
        {"take reward", [](Handler& h) { return h.TakeMailRewardAsync(42); }, "TakeMailRewardCommand",
         [](const FakeRpcCalls& c) { return WireText(c.RequestAt<Commands::TakeMailRewardCommand::Request>(0)); },
         "[42]"},
    };
    for (const MailCall& c : cases) {
        SCOPED_TRACE(c.name);
        calls.Sent.clear();
        auto task = c.call(handler);
        RunUntilDone(task);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.IsFaulted());
        ASSERT_EQ(calls.Sent.size(), 1u);
        EXPECT_EQ(calls.Sent[0].Name, c.wireName);
        EXPECT_EQ(c.sentRequest(calls), c.expectedRequest);
    }
}

TEST_F(MailHandlerTest, LocalMailGoesOutWithCategoryNumberAndTextsUnchanged) {
    auto task = handler.SendLocalMailAsync(MailCategory::Lair, TextWithParameters("mail_title", "Anna"),
                                           TextWithParameters("mail_body"));
    RunUntilDone(task);
    ASSERT_EQ(calls.Sent.size(), 1u);
    EXPECT_EQ(calls.Sent[0].Name, "SendLocalMailCommand");
    const auto& request = calls.RequestAt<Commands::SendLocalMailCommand::Request>(0);
    ASSERT_EQ(request.Title.Parameters.size(), 1u);
    EXPECT_EQ(WireText(request),
              "[4," + WireText(TextWithParameters("mail_title", "Anna")) + ",[\"mail_body\",null]]");
}

TEST_F(MailHandlerTest, TheAnsweredMessagesComeBackAsTheyCame) {
    Commands::GetMailCommand::Response filled;
    for (std::int64_t id : {30, 10, 20}) {
        GameShared::Mail::Data::MailMessageDto message;
        message.Id = id;
        filled.Messages.push_back(message);
    }
    Commands::GetMailCommand::Response empty;
    empty.Messages.SetEmpty();
    calls.Answers["GetMailCommand"] = {filled, empty, Commands::GetMailCommand::Response{}};

    auto first = handler.GetMessagesAsync(5);
    RunUntilDone(first);
    std::vector<std::int64_t> ids;
    for (const auto& message : first.Result()) ids.push_back(message.Id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{30, 10, 20}));

    auto second = handler.GetMessagesAsync(20);
    RunUntilDone(second);
    EXPECT_TRUE(second.Result().empty());
    EXPECT_FALSE(second.Result().IsNil());

    auto third = handler.GetMessagesAsync(20);
    RunUntilDone(third);
    EXPECT_TRUE(third.Result().IsNil());
}

TEST_F(MailHandlerTest, AServerRefusalReachesTheCallerWithoutResend) {
    calls.Outcomes = {[] { throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotFound, "no mail"); }};
    auto task = handler.TakeMailRewardAsync(8);
    RunUntilDone(task);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), GameShared::ExceptionWithCode);
    EXPECT_EQ(calls.Sent.size(), 1u);
}

}  // namespace
}  // namespace NetworkTests
