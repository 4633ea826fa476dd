#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/MessageSystem/MessageBus.h"
#include "Engine/CapturingLogSink.h"

namespace CoreTests {

struct PingMessage : Core::MessageSystem::IMessage {
    explicit PingMessage(int value = 0) : value(value) {}
    int value;
};
struct LoudPingMessage final : PingMessage {
    using PingMessage::PingMessage;
};
struct PongMessage final : Core::MessageSystem::IMessage {};
struct ChimeMessage final : Core::MessageSystem::IMessage {};

namespace {

using Core::MessageSystem::IMessageListener;
using Core::MessageSystem::MessageBus;

using Received = std::vector<std::string>;

// Hears pings; runs an optional reaction inside OnMessage.
class PingListener : public IMessageListener<PingMessage> {
public:
    PingListener(Received& received, std::string name) : _received(received), _name(std::move(name)) {}
    void OnMessage(const PingMessage& message) override {
        _received.push_back(_name + ":" + std::to_string(message.value));
        if (reaction) reaction(message);
    }
    std::function<void(const PingMessage&)> reaction;

private:
    Received& _received;
    std::string _name;
};

class LoudListener final : public IMessageListener<LoudPingMessage> {
public:
    explicit LoudListener(Received& received) : _received(received) {}
    void OnMessage(const LoudPingMessage&) override { _received.push_back("loud"); }

private:
    Received& _received;
};

// Hears three types through one Subscribe, one of them through its base class.
class ThreeTypeListener final : public PingListener,
                                public IMessageListener<PongMessage>,
                                public IMessageListener<ChimeMessage> {
public:
    ThreeTypeListener(Received& received) : PingListener(received, "three"), _received(received) {}
    using PingListener::OnMessage;
    void OnMessage(const PongMessage&) override { _received.push_back("three:pong"); }
    void OnMessage(const ChimeMessage&) override { _received.push_back("three:chime"); }

private:
    Received& _received;
};

class MessageBusTest : public ::testing::Test {
protected:
    Engine::CapturingLogSink log;
    MessageBus bus;
    Received received;
};

TEST_F(MessageBusTest, SendingWithoutSubscribersDoesNothingAndMakesNoChannel) {
    bus.SendMessage(PingMessage(1));
    EXPECT_EQ(bus.ChannelCount(), 0u);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(MessageBusTest, ListenersReceiveInSubscriptionOrderAndResubscribingMovesToTheEnd) {
    PingListener a(received, "A"), b(received, "B"), c(received, "C");
    bus.Subscribe(&a);
    bus.Subscribe(&b);
    bus.Subscribe(&c);
    bus.SendMessage(PingMessage(1));
    bus.Unsubscribe(&b);
    bus.Subscribe(&b);
    bus.SendMessage(PingMessage(2));
    EXPECT_EQ(received, (Received{"A:1", "B:1", "C:1", "A:2", "C:2", "B:2"}));
}

TEST_F(MessageBusTest, OneSubscribeEnrolsEveryHandledTypeAndOneUnsubscribeRemovesThemAll) {
    ThreeTypeListener three(received);
    bus.Subscribe(&three);
    EXPECT_EQ(bus.ChannelCount(), 3u);
    bus.SendMessage(PingMessage(7));
    bus.SendMessage(PongMessage());
    bus.SendMessage(ChimeMessage());
    bus.Unsubscribe(&three);
    bus.SendMessage(PingMessage(8));
    bus.SendMessage(PongMessage());
    bus.SendMessage(ChimeMessage());
    EXPECT_EQ(received, (Received{"three:7", "three:pong", "three:chime"}));
}

TEST_F(MessageBusTest, SubscribingTwiceDeliversOnceAndUnknownUnsubscribeIsIgnored) {
    PingListener a(received, "A"), stranger(received, "S");
    bus.Subscribe(&a);
    bus.Subscribe(&a);
    bus.Unsubscribe(&stranger);
    bus.SendMessage(PingMessage(1));
    EXPECT_EQ(received, Received{"A:1"});
}

TEST_F(MessageBusTest, AThrowingListenerIsLoggedAndTheOthersStillReceive) {
    PingListener a(received, "A"), b(received, "B"), c(received, "C");
    a.reaction = [](const PingMessage&) { throw std::runtime_error("listener broke"); };
    bus.Subscribe(&a);
    bus.Subscribe(&b);
    bus.Subscribe(&c);
    EXPECT_NO_THROW(bus.SendMessage(PingMessage(3)));
    EXPECT_EQ(received, (Received{"A:3", "B:3", "C:3"}));
    const auto errors = log.Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string expected =
        "Core.MessageSystem.MessageChannel<CoreTests.PingMessage> SendMessage "
        "CoreTests.PingMessage catch exception listener broke\n";
    EXPECT_EQ(errors[0].rfind(expected, 0), 0u) << errors[0];
}

TEST_F(MessageBusTest, AListenerUnsubscribedDuringADeliveryIsSkipped) {
    PingListener a(received, "A"), b(received, "B"), c(received, "C");
    a.reaction = [&](const PingMessage&) { bus.Unsubscribe(&c); };
    bus.Subscribe(&a);
    bus.Subscribe(&b);
    bus.Subscribe(&c);
    bus.SendMessage(PingMessage(1));
    EXPECT_EQ(received, (Received{"A:1", "B:1"}));
}

TEST_F(MessageBusTest, UnsubscribedAndResubscribedDuringADeliveryStaysOutOfIt) {
    PingListener a(received, "A"), c(received, "C");
    a.reaction = [&](const PingMessage& m) {
        if (m.value != 1) return;
        bus.Unsubscribe(&c);
        bus.Subscribe(&c);
    };
    bus.Subscribe(&a);
    bus.Subscribe(&c);
    bus.SendMessage(PingMessage(1));
    bus.SendMessage(PingMessage(2));
    EXPECT_EQ(received, (Received{"A:1", "A:2", "C:2"}));
}

TEST_F(MessageBusTest, AListenerSubscribedDuringADeliveryGetsOnlyLaterMessages) {
    PingListener a(received, "A"), d(received, "D");
    a.reaction = [&](const PingMessage&) { bus.Subscribe(&d); };
    bus.Subscribe(&a);
    bus.SendMessage(PingMessage(1));
    bus.SendMessage(PingMessage(2));
    EXPECT_EQ(received, (Received{"A:1", "A:2", "D:2"}));
}

TEST_F(MessageBusTest, AMessageSentFromInsideADeliveryIsDeliveredCompletelyFirst) {
    PingListener a(received, "A"), b(received, "B");
    a.reaction = [&](const PingMessage& m) {
        if (m.value == 1) bus.SendMessage(PingMessage(2));
    };
    bus.Subscribe(&a);
    bus.Subscribe(&b);
    bus.SendMessage(PingMessage(1));
    EXPECT_EQ(received, (Received{"A:1", "A:2", "B:2", "B:1"}));
}

TEST_F(MessageBusTest, AnUnsubscribeAfterANestedRebuildStillLetsTheOuterDeliveryReachTheListener) {
    PingListener a(received, "A"), b(received, "B"), d(received, "D");
    a.reaction = [&](const PingMessage& m) {
        if (m.value != 1) return;
        bus.Subscribe(&d);                // the list changes ...
        bus.SendMessage(PingMessage(2));  // ... so the nested send walks a new snapshot
        bus.Unsubscribe(&b);              // clears B in the new snapshot only
    };
    bus.Subscribe(&a);
    bus.Subscribe(&b);
    bus.SendMessage(PingMessage(1));
    EXPECT_EQ(received, (Received{"A:1", "A:2", "B:2", "D:2", "B:1"}));
}

TEST_F(MessageBusTest, AMessageReachesOnlyTheListenersOfTheTypeItIsSentAs) {
    PingListener ping(received, "P");
    LoudListener loud(received);
    bus.Subscribe(&ping);
    bus.Subscribe(&loud);
    const LoudPingMessage message(5);
    bus.SendMessage(message);
    bus.SendMessage(static_cast<const PingMessage&>(message));
    EXPECT_EQ(received, (Received{"loud", "P:5"}));
}

TEST_F(MessageBusTest, ADestroyedListenerIsNeverCalledAgain) {
    PingListener a(received, "A");
    auto doomed = std::make_unique<PingListener>(received, "X");
    a.reaction = [&](const PingMessage&) { doomed.reset(); };
    bus.Subscribe(&a);
    bus.Subscribe(doomed.get());
    bus.SendMessage(PingMessage(1));
    bus.SendMessage(PingMessage(2));
    EXPECT_EQ(received, (Received{"A:1", "A:2"}));
}

}  // namespace
}  // namespace CoreTests
