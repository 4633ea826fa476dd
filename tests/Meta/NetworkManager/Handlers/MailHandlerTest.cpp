#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Meta/NetworkManager/Handlers/HandlerWireFixture.h"
#include "Meta/NetworkManager/Handlers/MailHandler.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace NetworkTests {
namespace {

namespace Commands = Network::RpcCommands;
using Handler = Meta::NetworkManager::MailHandler<FakeRpcCalls>;
using GameShared::Mail::Data::MailCategory;
using GameShared::Mail::Data::TextWithParameters;

class MailHandlerTest : public HandlerWireFixture {
protected:
    Handler handler{calls};
};

TEST_F(MailHandlerTest, EachCallSendsItsCommandWithTheGivenFields) {
    const std::vector<HandlerCall<Handler>> cases = {
        {"GetMailCommand", [](Handler& h) -> Tasks::Task<void> { co_await h.GetMessagesAsync(0); },
         FirstRequest<Commands::GetMailCommand>, "[0]"},
        {"GetMailCommand", [](Handler& h) -> Tasks::Task<void> { co_await h.GetMessagesAsync(9000000000LL); },
         FirstRequest<Commands::GetMailCommand>, "[9000000000]"},
        {"DeleteMailCommand", [](Handler& h) { return h.DeleteMailAsync(17); },
         FirstRequest<Commands::DeleteMailCommand>, "[17]"},
        {"SetMailReadCommand", [](Handler& h) { return h.SetMailReadAsync(-3); },
         FirstRequest<Commands::SetMailReadCommand>, "[-3]"},
        {"TakeMailRewardCommand", [](Handler& h) { return h.TakeMailRewardAsync(42); },
         FirstRequest<Commands::TakeMailRewardCommand>, "[42]"},
    };
    CheckCalls(handler, cases);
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
    calls.Outcomes = {
        [] { throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotFound, "no mail"); }};
    auto task = handler.TakeMailRewardAsync(8);
    RunUntilDone(task);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), GameShared::ExceptionWithCode);
    EXPECT_EQ(calls.Sent.size(), 1u);
}

}  // namespace
}  // namespace NetworkTests
