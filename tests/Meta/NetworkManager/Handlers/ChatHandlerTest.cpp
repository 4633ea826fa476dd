/*
 * Checks that the chat handler turns its arguments into the right request and hands back the right
 * part of the answer. The tests are rows of a table: a name, the expected command, the expected
 * request and a lambda that makes the call on the fixture. The small builders below make the
 * expected requests and answers, and RunCases works through the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Meta/NetworkManager/Handlers/ChatHandler.h"
#include "Meta/NetworkManager/Handlers/HandlerCallFixture.h"

namespace NetworkTests {
namespace {

namespace Records = Network::RpcCommands::Records;
using GameShared::Chat::Data::ChatMessageData;
using GameShared::Chat::Data::ChatSource;

class ChatHandlerTest : public HandlerCallFixture {
public:
    // Public, because the case lambdas reach it from outside through the fixture reference they
    // are given.
    Meta::NetworkManager::ChatHandler<FakeRpcCalls> chat{calls};
};

Records::GetChatHistoryRequest History(ChatSource target) {
    Records::GetChatHistoryRequest request;
    request.Target = target;
    return request;
}

Records::SendChatMessageRequest Line(const char* message, ChatSource target) {
    Records::SendChatMessageRequest request;
    request.Message = message;
    request.Target = target;
    return request;
}

ChatMessageData Said(const char* who, const char* what) {
    ChatMessageData line;
    line.SenderNickname = who;
    line.Message = what;
    return line;
}

using Case = HandlerCase<ChatHandlerTest>;

TEST_F(ChatHandlerTest, EachCallSendsItsCommandWithTheArgumentsAndGivesTheAnswersField) {
    const std::vector<Case> cases = {
        {"GlobalHistoryInTheServersOrder", "GetChatHistoryCommand", Sends(History(ChatSource::Global)),
         [](auto& f) {
             Records::GetChatHistoryResponse answer;
             // The texts are deliberately out of step with their positions, so a handler that
             // sorted or reversed the list would fail the checks on both lines.
             answer.History = std::vector{Said("ana", "second"), Said("bo", "first")};
             // The answer has to be queued before the call. The room case queues none and expects
             // an empty history.
             f.Answer("GetChatHistoryCommand", answer);
             const auto lines = f.Await(f.chat.GetChatHistory(ChatSource::Global));
             ASSERT_EQ(lines.size(), 2u);
             EXPECT_EQ(lines[0].Message, "second");
             EXPECT_EQ(lines[1].SenderNickname, "bo");
         }},
        {"RoomHistory", "GetChatHistoryCommand", Sends(History(ChatSource::Room)),
         [](auto& f) { EXPECT_TRUE(f.Await(f.chat.GetChatHistory(ChatSource::Room)).empty()); }},
        {"RoomLine", "SendChatMessageCommand", Sends(Line("hello all", ChatSource::Room)),
         [](auto& f) { f.Await(f.chat.SendChatMessage("hello all", ChatSource::Room)); }},
        // The text is not checked: an empty one goes out as "", not nil.
        {"EmptyLineIsSentAsAnEmptyText", "SendChatMessageCommand", Sends(Line("", ChatSource::Global)),
         [](auto& f) { f.Await(f.chat.SendChatMessage("", ChatSource::Global)); }},
    };
    RunCases(cases);
}

}  // namespace
}  // namespace NetworkTests
