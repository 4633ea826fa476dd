// The real WebSocketHandler against the loopback server: connecting with pings until one is answered,
// one authorisation, the three outcomes, pushes in order, and a new link after a drop or a silence.

#include <algorithm>

#include "Integration/ClientFixture.h"
#include "Network/GameShared/Chat/Message/ChatMessage.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using Meta::NetworkManager::WebSocketCreateResult;

// These tests follow the life of a link: pings go out until one is answered, the stored token is
// then sent once, and the link is ready. Tests that expect a failed start call CreateWebSocket
// themselves and read its outcome, while the others use Connect and go on from a ready link.
// Switches that affect the start are set on the server before connecting. Counts of links, pings
// and authorisations on the server run on across reconnects, so a second link shows as 2.
class SocketLinkTest : public ClientFixture {};

TEST_F(SocketLinkTest, PingsUntilOneIsAnsweredThenAuthorisesOnceWithTheStoredToken) {
    server.IgnoreNextPings(2);
    Connect();
    EXPECT_TRUE(handler->IsReady());
    const auto auths = server.Authorizations();
    ASSERT_EQ(auths.size(), 1u);
    // Pings 1 and 2 are ignored and the third is answered, so the token goes out after three.
    EXPECT_EQ(auths[0].PingsBefore, 3);
    EXPECT_EQ(auths[0].Cookie, tokens.Access);
    EXPECT_TRUE(auths[0].Accepted);
    EXPECT_GE(handler->Ping(), 0);
    // Unanswered pings are repeated on the same link and do not open another.
    EXPECT_EQ(server.LinkCount(), 1);
}

TEST_F(SocketLinkTest, RefusedTokenEndsWithAuthorizeErrorAndNeverLogsTheToken) {
    server.SetRefuseToken(true);
    auto task = handler->CreateWebSocket();
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), WebSocketCreateResult::AuthorizeError);
    EXPECT_FALSE(handler->IsReady());
    EXPECT_TRUE(log.Contains("WebSocketHandler Socket not authorized"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(tokens.Access), std::string::npos) << line;
}

TEST_F(SocketLinkTest, LinkDroppedBeforeAnyPongEndsWithNetworkError) {
    server.SetAnswerPings(false);
    auto task = handler->CreateWebSocket();
    // A second ping shows that the handler keeps trying, so the task still being open below means
    // silence alone has not ended it.
    ASSERT_TRUE(FramesUntil([&] { return server.PingCount() >= 2; }));
    EXPECT_FALSE(task.IsCompleted());
    server.DropLinks();
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), WebSocketCreateResult::NetworkError);
    // Without a pong the token is never sent.
    EXPECT_TRUE(server.Authorizations().empty());
    EXPECT_TRUE(account->PopupKeys.empty());
}

TEST_F(SocketLinkTest, PushesReachSubscribersInArrivalOrder) {
    using GameShared::Chat::Message::ChatMessage;
    std::vector<std::string> heard;
    // Subscribed before connecting, so the first push already finds its listener.
    manager->NetworkMessageManager().SubscribeOnMessageReceive<ChatMessage>(
        GameShared::MessageId::ChatMessage,
        [&](const ChatMessage& message) { heard.push_back(message.Data.Message); });
    Connect();
    const std::vector<std::string> sent = {"first", "second", "third"};
    for (const auto& text : sent) {
        ChatMessage message;
        message.Header = GameShared::MessageHeader(GameShared::MessageId::ChatMessage);
        message.Data.Message = text;
        // Push returns the number of links it reached, here the single open one.
        ASSERT_EQ(server.Push(TestServer::PushFrame(message)), 1);
    }
    ASSERT_TRUE(FramesUntil([&] { return heard.size() == sent.size(); }));
    EXPECT_EQ(heard, sent);
}

TEST_F(SocketLinkTest, DroppedLinkShowsThePopupOnceAndReconnects) {
    Connect();
    server.DropLinks();
    // Readiness alone could still be that of the old link; the second authorisation proves that
    // the new one went through the whole start.
    ASSERT_TRUE(FramesUntil([&] { return server.Authorizations().size() == 2 && handler->IsReady(); }));
    EXPECT_EQ(account->PopupKeys, std::vector<std::string>{"account/no_connection_to_server"});
    EXPECT_EQ(manager->AuthorizeCount, 1);
    EXPECT_EQ(server.LinkCount(), 2);
    EXPECT_EQ(server.OpenLinkCount(), 1);
}

TEST_F(SocketLinkTest, SilentServerRestartsTheLinkAfterFifteenSecondsWithoutPopup) {
    Connect();
    server.SetStalled(true);
    // Seven steps make 14 s, still under the limit of 15, and the eighth crosses it.
    for (int i = 0; i < 8; ++i) Frame(2.0);  // 16 s of silence on the engine's clocks
    ASSERT_TRUE(FramesUntil([&] { return server.LinkCount() == 2; }));
    // Lifted only after the second link has opened: the new link needs an answered ping before it
    // can authorise.
    server.SetStalled(false);
    ASSERT_TRUE(FramesUntil([&] { return handler->IsReady() && server.Authorizations().size() == 2; }));
    const auto lines = log.Lines();
    // Exactly one line means the silence was acted on once and not again on each later frame.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) {
                          return line.find(
                                     "NetworkEventsMainThreadDispatcher Something wrong, long time with "
                                     "no ping") != std::string::npos;
                      }),
        1);
    // Unlike a dropped link, a restart for silence stays hidden from the player.
    EXPECT_TRUE(account->PopupKeys.empty());
}

}  // namespace
}  // namespace IntegrationTests
