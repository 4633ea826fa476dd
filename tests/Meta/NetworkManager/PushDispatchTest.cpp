/*
 * Feeds serialized pushes into a fake link and checks which subscribers of the message manager
 * hear them, in what order and with what log lines. Delivering only queues the bytes; a frame then
 * makes the dispatcher decode them and call the subscribers. The tests therefore subscribe,
 * connect, deliver and step a frame before they read the recorded texts. Failures inside a push,
 * from a subscriber or from decoding, end up in the log and must not hold up the pushes behind it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Meta/NetworkManager/SocketFixture.h"
#include "Network/GameShared/Chat/Message/ChatMessage.h"
#include "Network/GameShared/Mail/Message/MailIncomingMessage.h"
#include "Network/GameShared/Room/Message/RoomBatchMessage.h"

namespace NetworkTests {
namespace {

using GameShared::MessageId;
using GameShared::Chat::Message::ChatMessage;
using GameShared::Mail::Message::MailIncomingMessage;
using Meta::NetworkManager::Messages::SubscriptionId;

// Gives the wire bytes of a chat push. The record is built by hand, so its header has to be given
// the chat id here before it is serialized.
Bytes Chat(const std::string& text) {
    ChatMessage message;
    message.Header = GameShared::MessageHeader(MessageId::ChatMessage);
    message.Data.Message = text;
    return Wire::Serialize(message);
}

class PushDispatchTest : public SocketFixture {
protected:
    Meta::NetworkManager::Messages::NetworkMessageManager& Messages() {
        return manager.NetworkMessageManager();
    }

    // The handler keeps a reference to `heard`, so the vector must outlive the last frame that can
    // deliver a chat, while `who` is copied. The prefix tells several subscribers apart in one
    // list: "new " and a push "2" give "new 2". The returned id is what a later unsubscription
    // needs.
    SubscriptionId HearChat(std::vector<std::string>& heard, const std::string& who = "") {
        return Messages().SubscribeOnMessageReceive<ChatMessage>(
            MessageId::ChatMessage,
            [&heard, who](const ChatMessage& m) { heard.push_back(who + m.Data.Message); });
    }
};

TEST_F(PushDispatchTest, PushesReachTheirSubscribersInArrivalOrderOnTheNextFrame) {
    std::vector<std::string> heard;
    HearChat(heard);
    // Mail goes into the same vector as chat, so the expected a, mail, b proves one common order
    // across message types, not just an order within a type.
    Messages().SubscribeOnMessageReceive<MailIncomingMessage>(
        MessageId::MailIncomingMessage, [&](const MailIncomingMessage&) { heard.push_back("mail"); });
    Connect();
    Link()->Deliver(Chat("a"));
    Link()->Deliver(Wire::Serialize(MailIncomingMessage::Create()));
    Link()->Deliver(Chat("b"));
    EXPECT_TRUE(heard.empty());  // received off the frame loop: nothing is delivered there
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "mail", "b"}));
    EXPECT_TRUE(log.Contains("WebSocketHandler OnResponse message - ChatMessage"));
    EXPECT_TRUE(log.Contains("WebSocketHandler OnResponse message - MailIncomingMessage"));
}

TEST_F(PushDispatchTest, RoomBatchesAreDeliveredWithoutALogLine) {
    int batches = 0;
    Messages().SubscribeOnMessageReceive<GameShared::Room::Message::RoomBatchMessage>(
        MessageId::RoomBatchMessage, [&](const auto&) { ++batches; });
    Connect();
    GameShared::Room::Message::RoomBatchMessage batch;
    batch.Header = GameShared::MessageHeader(MessageId::RoomBatchMessage);
    Link()->Deliver(Wire::Serialize(batch));
    Frame();
    // The count comes first because the missing log line proves something only if the batch really
    // arrived.
    EXPECT_EQ(batches, 1);
    EXPECT_FALSE(log.Contains("WebSocketHandler OnResponse message - RoomBatchMessage"));
}

TEST_F(PushDispatchTest, PushesQueuedWhileStoppedAreDroppedByTheNextLinkAndLaterOnesDelivered) {
    std::vector<std::string> heard;
    HearChat(heard);
    Connect();
    Dispatcher().Stop();
    Link()->Deliver(Chat("while stopped"));
    Frames(3);
    EXPECT_TRUE(heard.empty());
    // Three frames with a stopped dispatcher neither run the push nor discard it; it still sits in
    // the queue until the next Connect.
    EXPECT_EQ(Dispatcher().QueuedCount(), 1u);
    Connect();  // clears the queue, then runs again
    Frame();
    EXPECT_TRUE(heard.empty());
    Link()->Deliver(Chat("after"));
    Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"after"});
}

TEST_F(PushDispatchTest, ASubscriberTwiceHearsTwiceAndOnceAfterOneUnsubscription) {
    std::vector<std::string> heard;
    // Two subscriptions with the same behaviour get separate ids. Removing `first` leaves the
    // other in place, so x is heard twice and y once.
    const auto first = HearChat(heard);
    HearChat(heard);
    Connect();
    Link()->Deliver(Chat("x"));
    Frame();
    EXPECT_EQ(heard.size(), 2u);
    Messages().UnsubscribeFromMessageReceive<ChatMessage>(MessageId::ChatMessage, first);
    Link()->Deliver(Chat("y"));
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"x", "x", "y"}));
}

TEST_F(PushDispatchTest, SubscriptionsChangedDuringADeliveryTakeEffectWithTheNextPush) {
    std::vector<std::string> heard;
    // Declared ahead of the first handler, which captures it by reference. The id is filled in
    // after that handler is subscribed but before a push is delivered, so the handler reads the
    // real id when it runs.
    SubscriptionId removed = 0;
    bool added = false;
    Messages().SubscribeOnMessageReceive<ChatMessage>(MessageId::ChatMessage, [&](const ChatMessage& m) {
        heard.push_back("first " + m.Data.Message);
        // Without this flag the second push would add another "new " subscriber and unsubscribe
        // the same id again.
        if (!added) {
            added = true;
            HearChat(heard, "new ");
            Messages().UnsubscribeFromMessageReceive<ChatMessage>(MessageId::ChatMessage, removed);
        }
    });
    removed = HearChat(heard, "removed ");
    Connect();
    Link()->Deliver(Chat("1"));
    Link()->Deliver(Chat("2"));
    Frame();
    // During push 1 the first handler adds one subscriber and removes another that stands behind
    // it. "new 1" is absent, so an added subscriber starts with the following push; "removed 1" is
    // absent too, so a removal already counts for the push being delivered.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "new 2"}));
}

// The two failures differ: an id that has no handler gives out_of_range, while an id whose handler
// is for another record type gives bad_cast.
TEST_F(PushDispatchTest, SubscribingToAnIdWithoutHandlerOrWithTheWrongRecordFails) {
    EXPECT_THROW(Messages().SubscribeOnMessageReceive<MailIncomingMessage>(MessageId::TransferFinishedMessage,
                                                                           [](const auto&) {}),
                 std::out_of_range);
    EXPECT_THROW(
        Messages().SubscribeOnMessageReceive<ChatMessage>(MessageId::RoomBatchMessage, [](const auto&) {}),
        std::bad_cast);
    EXPECT_TRUE(Messages().IsNetworkMessage(MessageId::RoomBatchMessage));
    EXPECT_FALSE(Messages().IsNetworkMessage(MessageId::RpcResponse));
}

TEST_F(PushDispatchTest, APushWithoutSubscribersIsLoggedAndGone) {
    Connect();
    Link()->Deliver(Chat("nobody"));
    Frame();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "There is no subscribers for message GameShared.Chat.Message.ChatMessage"));
    // The push is used up even though nobody heard it; it does not wait in the queue for a later
    // subscriber.
    EXPECT_EQ(Dispatcher().QueuedCount(), 0u);
}

TEST_F(PushDispatchTest, AThrowingSubscriberIsLoggedAndTheOthersAndLaterPushesStillArrive) {
    std::vector<std::string> heard;
    HearChat(heard, "before ");
    // Stands between two recording subscribers, so "after bad" in the result shows that the call
    // list goes on past the exception.
    Messages().SubscribeOnMessageReceive<ChatMessage>(MessageId::ChatMessage, [](const ChatMessage& m) {
        if (m.Data.Message == "bad") throw std::runtime_error("subscriber broke");
    });
    HearChat(heard, "after ");
    Connect();
    Link()->Deliver(Chat("bad"));
    Link()->Deliver(Chat("next"));
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"before bad", "after bad", "before next", "after next"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "subscriber broke"));
}

TEST_F(PushDispatchTest, APushThatCannotBeDecodedIsLoggedAndLaterPushesStillArrive) {
    std::vector<std::string> heard;
    HearChat(heard);
    Connect();
    Link()->Deliver(Bytes{0x92, 0x91, 0x50, 0x07});  // a chat push whose data is a number
    Link()->Deliver(Chat("fine"));
    Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"fine"});
    EXPECT_TRUE(log.Contains(
        Engine::LogType::Error,
        "MessageHandler HandleMessage GameShared.Chat.Message.ChatMessage cannot decode the push"));
}

// Six rounds of 50 frames at 0.1 s make 30 s without a pong, with a push after every 5 s. No
// restart in that time means that incoming pushes count as signs of life.
TEST_F(PushDispatchTest, PushesKeepTheWatchdogFedWhilePongsAreMissing) {
    std::vector<std::string> heard;
    HearChat(heard);
    Connect();
    int restarts = 0;
    auto subscription = handler->OnRestart.Subscribe([&] { ++restarts; });
    transport.AnswerPings = false;
    for (int i = 0; i < 6; ++i) {
        Frames(50);
        Link()->Deliver(Chat(std::to_string(i)));
    }
    // The last push is delivered after the loop's final frames, so it needs one more frame to be
    // heard as the sixth.
    Frame();
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(heard.size(), 6u);
}

}  // namespace
}  // namespace NetworkTests
