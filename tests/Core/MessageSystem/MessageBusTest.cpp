/*
 * Tests how the message bus delivers messages to listeners, and above all what happens when
 * listeners change the subscriptions or send again during a delivery. Listeners append a short
 * text such as "A:1" to one shared list, so comparing that list checks who heard what and in which
 * order. A ping listener can also run a reaction inside its handler, which is how the tests throw,
 * unsubscribe, send or destroy in the middle of a delivery. A parameterised suite runs the
 * re-entrant cases from a table. Errors are read back from a capturing log sink.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/MessageSystem/MessageBus.h"
#include "Engine/CapturingLogSink.h"

namespace CoreTests {

// The message types sit directly in CoreTests, not in the unnamed namespace, and the test of the
// throwing listener expects the log to call this one CoreTests.PingMessage. Moving or renaming it
// affects that text.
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
        // The entry is recorded before the reaction runs, so a ping is listed even if the reaction
        // throws, and it comes ahead of anything a nested send adds.
        _received.push_back(_name + ":" + std::to_string(message.value));
        if (reaction) reaction(message);
    }
    std::function<void(const PingMessage&)> reaction;

private:
    // Held by reference, so the list must outlive the listener; here it is a member of the
    // fixture.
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
    // Declaring these overloads would hide the inherited ping handler from calls by name; the
    // using-declaration above keeps all three visible.
    void OnMessage(const PongMessage&) override { _received.push_back("three:pong"); }
    void OnMessage(const ChimeMessage&) override { _received.push_back("three:chime"); }

private:
    Received& _received;
};

// The members are destroyed in reverse order, so the bus goes before the log sink. Listeners local
// to a test, and those of the derived fixture, are gone before the bus is.
class MessageBusTest : public ::testing::Test {
protected:
    Engine::CapturingLogSink log;
    MessageBus bus;
    Received received;
};

TEST_F(MessageBusTest, SendingWithoutSubscribersDoesNothingAndMakesNoChannel) {
    bus.SendMessage(PingMessage(1));
    // A channel comes into being through a subscription; sending alone leaves the count at zero.
    EXPECT_EQ(bus.ChannelCount(), 0u);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(MessageBusTest, ListenersReceiveInSubscriptionOrderAndResubscribingMovesToTheEnd) {
    PingListener a(received, "A"), b(received, "B"), c(received, "C");
    bus.Subscribe(&a);
    bus.Subscribe(&b);
    bus.Subscribe(&c);
    bus.SendMessage(PingMessage(1));
    // B gives up its middle place and joins again behind C, so the second ping is heard in the
    // order A, C, B.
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
    // A is subscribed first, so its exception strikes while B and C are still waiting for the
    // ping.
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
    // rfind with position 0 only matches at the start, so this is a prefix test. What the log adds
    // after the newline is left open.
    EXPECT_EQ(errors[0].rfind(expected, 0), 0u) << errors[0];
}

// What listener A does while it hears a ping, and who hears which ping then: each delivery walks the
// listeners as they were when it began, less those unsubscribed meanwhile; a message sent from inside a
// delivery is delivered completely first.
using Listeners = std::array<PingListener*, 4>;
// Indexes into Listeners. They follow the alphabet from 0, which is what lets the test turn a
// letter into an index with name - 'A'.
enum { A, B, C, D };

// One row of the table: the starting subscriptions, what A does on each ping it hears, the pings
// sent from outside and the full list expected at the end.
struct Reentry {
    const char* name;
    std::string subscribed;                                           // in order, of "ABCD"
    std::function<void(MessageBus&, const Listeners&, int)> duringA;  // given the bus, A to D and the ping
    std::vector<int> sent;
    Received heard;
};

class MessageBusReentryTest : public MessageBusTest, public ::testing::WithParamInterface<Reentry> {
protected:
    PingListener a{received, "A"}, b{received, "B"}, c{received, "C"}, d{received, "D"};
};

TEST_P(MessageBusReentryTest, ChangesDuringADeliveryReachOnlyWhatTheyShould) {
    const auto& r = GetParam();
    const Listeners listeners{&a, &b, &c, &d};
    // A runs this for nested pings too. An action that sends must therefore test the ping's value,
    // or it would call itself without end.
    a.reaction = [&](const PingMessage& m) { r.duringA(bus, listeners, m.value); };
    for (char name : r.subscribed) bus.Subscribe(listeners[name - 'A']);
    for (int value : r.sent) bus.SendMessage(PingMessage(value));
    EXPECT_EQ(received, r.heard);
}

// The last argument names each test after its row, so the names must be unique and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Changes, MessageBusReentryTest,
    ::testing::Values(Reentry{"AnUnsubscribedListenerIsSkipped",
                              "ABC",
                              [](MessageBus& bus, const Listeners& l, int) { bus.Unsubscribe(l[C]); },
                              {1},
                              {"A:1", "B:1"}},
                      Reentry{"UnsubscribedAndResubscribedStaysOut",
                              "AC",
                              [](MessageBus& bus, const Listeners& l, int value) {
                                  // Only ping 1 disturbs C. Its removal takes it out of the
                                  // running delivery and the new subscription counts from the next
                                  // one, so C misses ping 1 and hears ping 2.
                                  if (value != 1) return;
                                  bus.Unsubscribe(l[C]);
                                  bus.Subscribe(l[C]);
                              },
                              {1, 2},
                              {"A:1", "A:2", "C:2"}},
                      Reentry{"ASubscribedListenerGetsOnlyLaterMessages",
                              "A",
                              [](MessageBus& bus, const Listeners& l, int) { bus.Subscribe(l[D]); },
                              {1, 2},
                              {"A:1", "A:2", "D:2"}},
                      Reentry{"AMessageSentInsideIsDeliveredCompletelyFirst",
                              "AB",
                              [](MessageBus& bus, const Listeners&, int value) {
                                  // Ping 2 goes out while B still waits for ping 1, so B hears 2
                                  // before 1.
                                  if (value == 1) bus.SendMessage(PingMessage(2));
                              },
                              {1},
                              {"A:1", "A:2", "B:2", "B:1"}},
                      // The nested send walks a new snapshot (D joined); unsubscribing B after it clears B
                      // there only, so the outer delivery still reaches B.
                      Reentry{"AnUnsubscribeAfterANestedRebuildStillLetsTheOuterDeliveryReachTheListener",
                              "AB",
                              [](MessageBus& bus, const Listeners& l, int value) {
                                  if (value != 1) return;
                                  // D joins after the delivery of ping 1 has begun, so it hears
                                  // the nested ping 2 but not ping 1.
                                  bus.Subscribe(l[D]);
                                  bus.SendMessage(PingMessage(2));
                                  bus.Unsubscribe(l[B]);
                              },
                              {1},
                              {"A:1", "A:2", "B:2", "D:2", "B:1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageBusTest, AMessageReachesOnlyTheListenersOfTheTypeItIsSentAs) {
    PingListener ping(received, "P");
    LoudListener loud(received);
    bus.Subscribe(&ping);
    bus.Subscribe(&loud);
    const LoudPingMessage message(5);
    bus.SendMessage(message);
    // The type at the call decides the channel, not the type of the object. The first send reaches
    // only the loud listener; the same object sent as its base reaches only P, with its value 5.
    bus.SendMessage(static_cast<const PingMessage&>(message));
    EXPECT_EQ(received, (Received{"loud", "P:5"}));
}

TEST_F(MessageBusTest, ADestroyedListenerIsNeverCalledAgain) {
    PingListener a(received, "A");
    auto doomed = std::make_unique<PingListener>(received, "X");
    // A hears the ping first and destroys X before X's turn, with X still subscribed. The second
    // ping checks that later deliveries skip it too; by then the reset has nothing left to
    // destroy.
    a.reaction = [&](const PingMessage&) { doomed.reset(); };
    bus.Subscribe(&a);
    bus.Subscribe(doomed.get());
    bus.SendMessage(PingMessage(1));
    bus.SendMessage(PingMessage(2));
    EXPECT_EQ(received, (Received{"A:1", "A:2"}));
}

}  // namespace
}  // namespace CoreTests
