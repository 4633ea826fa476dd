/*
 * Checks the life of the handler's link on a fake transport: opening, authorising, keep-alive, the
 * watchdog, loss, restart and closing. Tests set the transport's switches first, then run frames
 * of 100 ms, so that every time limit becomes a frame count. Opening goes from ping to first pong
 * to authorisation, and the handler is ready after that. A silent link and a dropped link recover
 * by different routes, which the counters of the fake manager and account tell apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Core/MessageSystem/IMessageListener.h"
#include "Engine/SystemInfo.h"
#include "Meta/NetworkManager/Messages/WebSocketConnectedMessage.h"
#include "Meta/NetworkManager/SocketFixture.h"

namespace NetworkTests {
namespace {

using Meta::NetworkManager::Messages::WebSocketConnectedMessage;

class ConnectedListener final : public Core::MessageSystem::IMessageListener<WebSocketConnectedMessage> {
public:
    void OnMessage(const WebSocketConnectedMessage&) override { ++heard; }
    int heard = 0;
};

class WebSocketLinkTest : public SocketFixture {};

TEST_F(WebSocketLinkTest, ConnectsToTheSelectedHostAndAuthorisesOnceWithTheStoredToken) {
    ConnectedListener listener;
    bus->Subscribe(&listener);
    Connect();
    // The listener lives on the stack, so it leaves the bus before the assertions, one of which
    // can return early.
    bus->Unsubscribe(&listener);

    EXPECT_EQ(urls, std::vector<std::string>{"wss://game.example:7443/websocket/connect"});
    EXPECT_TRUE(log.Contains("WebSocketHandler WebSocketUrl: wss://game.example:7443/websocket/connect"));
    EXPECT_TRUE(handler->IsReady());
    EXPECT_EQ(listener.heard, 1);
    ASSERT_EQ(transport.Authorizations.size(), 1u);
    const auto authorize = Wire::Deserialize<GameShared::AuthorizeWebsocket>(transport.Authorizations[0]);
    EXPECT_EQ(authorize.Header.Message, GameShared::MessageId::Authorize);
    EXPECT_EQ(authorize.Cookie, std::optional<std::string>(TestToken));
    EXPECT_EQ(authorize.DeviceName, Engine::SystemInfo::DeviceName());
    EXPECT_TRUE(Dispatcher().IsRunning());
    EXPECT_TRUE(log.Contains("WebSocketHandler Socket authorized"));
    // The token goes out in the authorisation record but must not appear in any log line.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(TestToken), std::string::npos) << line;
}

TEST_F(WebSocketLinkTest, PingsEveryHalfSecondUntilTheFirstPongThenAuthorises) {
    transport.AnswerPings = false;
    auto task = handler->CreateWebSocket();
    EXPECT_EQ(transport.Pings, 1);  // the first ping goes out at once
    // Waiting for strictly more than 500 ms makes every sixth frame send a ping. If exactly 500 ms
    // were enough, the pings would fall at 0, 0.5, 1.0, 1.5 and 2.0 s and the count would be 5.
    Frames(20);                     // 2 s of 100 ms frames
    EXPECT_EQ(transport.Pings, 4);  // 0, 0.6, 1.2, 1.8 s: strictly after each 500 ms
    EXPECT_TRUE(transport.Authorizations.empty());
    EXPECT_FALSE(task.IsCompleted());

    // Automatic answers stay off, so this single pong is what lets the opening go on to
    // authorisation.
    Link()->Deliver(FakeTransport::Pong());
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), WebSocketCreateResult::Ok);
    EXPECT_EQ(transport.Authorizations.size(), 1u);
}

// One way an opening can end: the first three flags set up the transport, the rest is what must be
// seen afterwards.
struct OutcomeCase {
    const char* name;
    bool acceptToken;
    bool answerAuthorize;  // false: the link drops while waiting for the answer
    bool answerPings;      // false: the link drops while waiting for the first pong
    WebSocketCreateResult result;
    const char* logLine;
    // Empty means that the handler must not have stopped the link at all.
    std::optional<std::string> closeReason;
};

class WebSocketOutcomeTest : public SocketFixture, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(WebSocketOutcomeTest, EndsWithItsResultCloseReasonAndLogLine) {
    const auto& c = GetParam();
    transport.AcceptToken = c.acceptToken;
    transport.AnswerAuthorize = c.answerAuthorize;
    transport.AnswerPings = c.answerPings;
    auto task = handler->CreateWebSocket();
    // Gives the opening time to reach the wait that the case is about, so that the drop hits it
    // there.
    Frames(3);
    if (!c.answerAuthorize || !c.answerPings) Link()->Drop();
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), c.result);
    EXPECT_TRUE(log.Contains(c.logLine));
    if (c.closeReason) {
        ASSERT_EQ(transport.Stops.size(), 1u);
        // Failed openings also close with code 1000, the normal closure; the reason text is what
        // tells them apart.
        EXPECT_EQ(transport.Stops[0], std::make_pair(1000, *c.closeReason));
    } else {
        EXPECT_TRUE(transport.Stops.empty());
    }
    EXPECT_EQ(handler->IsReady(), c.result == WebSocketCreateResult::Ok);
    EXPECT_EQ(Dispatcher().IsRunning(), c.result == WebSocketCreateResult::Ok);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(TestToken), std::string::npos) << line;
}

// Both drops must look the same from outside, whether they hit the wait for the pong or the wait
// for the authorisation answer. A refused token has its own result, log line and close reason.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, WebSocketOutcomeTest,
    ::testing::Values(OutcomeCase{"Accepted",
                                  true,
                                  true,
                                  true,
                                  WebSocketCreateResult::Ok,
                                  "WebSocketHandler Socket authorized",
                                  {}},
                      OutcomeCase{"Refused", false, true, true, WebSocketCreateResult::AuthorizeError,
                                  "WebSocketHandler Socket not authorized", "User not authorized"},
                      OutcomeCase{"DroppedBeforeAnswer", true, false, true,
                                  WebSocketCreateResult::NetworkError,
                                  "WebSocketHandler Socket don't created", "Socket don't created"},
                      OutcomeCase{"DroppedBeforeFirstPong", true, true, false,
                                  WebSocketCreateResult::NetworkError,
                                  "WebSocketHandler Socket don't created", "Socket don't created"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebSocketLinkTest, MeasuresThePingRoundTripAndForgetsItWhenAPongIsMissing) {
    Connect();
    transport.AnswerPings = false;
    handler->SendPing();
    // The clock is moved by hand between ping and pong, so the round trip is exactly 120 ms.
    Engine::Clock::AdvanceBy(std::chrono::milliseconds(120));
    Link()->Deliver(FakeTransport::Pong());
    EXPECT_EQ(handler->Ping(), 120);
    handler->SendPing();  // answered ping before: the value stays
    EXPECT_EQ(handler->Ping(), 120);
    handler->SendPing();  // the previous one got no pong
    EXPECT_EQ(handler->Ping(), -1);
}

TEST_F(WebSocketLinkTest, KeepsTheLinkAliveEveryFiveSecondsUntilClosed) {
    Connect();
    const int afterConnect = transport.Pings;
    // The ping sent at once is already in afterConnect. That leaves those due after about 5, 10
    // and 15 s, while a fourth needs at least 20 s.
    Frames(199);  // 19.9 s: the loop pinged at once on authorisation, then every 5 s
    EXPECT_EQ(transport.Pings - afterConnect, 3);
    auto close = handler->CloseSocketAsync(false);
    ASSERT_TRUE(FramesUntil([&] { return close.IsCompleted(); }));
    // Taken after the close has finished, because a normal close sends one ping of its own. The
    // 150 frames that follow are 15 s, long enough for a surviving loop to show itself.
    const int afterClose = transport.Pings;
    Frames(150);
    EXPECT_EQ(transport.Pings, afterClose);
    EXPECT_FALSE(handler->IsReady());
}

TEST_F(WebSocketLinkTest, WatchdogRestartsASilentLinkOnceWithoutPopupAndTheNewLinkIsWatchedAgain) {
    Connect();
    int restarts = 0;
    auto subscription = handler->OnRestart.Subscribe([&] { ++restarts; });
    transport.AnswerPings = false;
    const auto* first = Link().get();
    // Together with the two frames below this brackets the limit: no restart after 14.9 s, one by
    // 15.1 s.
    Frames(149);  // 14.9 s without a live frame
    EXPECT_EQ(restarts, 0);
    Frames(2);
    EXPECT_EQ(restarts, 1);
    transport.AnswerPings = true;  // the new link is healthy
    ASSERT_TRUE(FramesUntil([&] { return handler->IsReady(); }));
    EXPECT_NE(Link().get(), first);
    // A watchdog restart stays hidden from the player: it cancels once and selects a host once,
    // but shows no popup.
    EXPECT_TRUE(account->PopupKeys.empty());
    EXPECT_EQ(manager.CancelCount, 1);
    EXPECT_EQ(manager.SelectHostCount, 1);

    auto lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "NetworkEventsMainThreadDispatcher Something wrong, long time with no ping"),
              1);
    Frames(300);  // 30 s on the healthy link: keep-alive pongs feed the watchdog
    EXPECT_EQ(restarts, 1);
    transport.AnswerPings = false;
    // 16 s exceeds the limit once. The replacement link gets no pong either, but it has not been
    // silent long enough for a third restart.
    Frames(160);
    EXPECT_EQ(restarts, 2);
}

TEST_F(WebSocketLinkTest, WatchdogIgnoresAWallClockJump) {
    Connect();
    // The wall clock leaps two hours while the frames below add up to 2 s. A watchdog that
    // measured silence by UtcNow would restart the link here.
    Engine::Clock::SetUtcNow(Engine::Clock::UtcNow() + std::chrono::hours(2));
    int restarts = 0;
    auto subscription = handler->OnRestart.Subscribe([&] { ++restarts; });
    Frames(20);
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(handler->IsReady());
}

TEST_F(WebSocketLinkTest, ALostLinkShowsTheConnectionPopupOnceAndReconnects) {
    Connect();
    // Kept so that the old link can still be compared and asked about its disposal after the
    // handler has replaced it.
    const auto lost = Link();
    lost->Drop();
    Frame();
    EXPECT_TRUE(log.Contains("WebSocketHandler Disconnected error - Lost, fake link lost, "));
    EXPECT_EQ(account->PopupKeys, std::vector<std::string>{"account/no_connection_to_server"});
    ASSERT_TRUE(FramesUntil([&] { return handler->IsReady(); }));
    EXPECT_NE(Link(), lost);
    EXPECT_TRUE(lost->IsDisposed());
    // A lost link comes back through a version check and a new authorisation by the manager, once
    // each.
    EXPECT_EQ(manager.AuthorizeCount, 1);
    EXPECT_EQ(account->VersionChecks, 1);
    // Another second of frames, to catch a popup that is repeated after the reconnection.
    Frames(10);
    EXPECT_EQ(account->PopupKeys.size(), 1u);
}

TEST_F(WebSocketLinkTest, ALossAfterCloseOnlyLogs) {
    Connect();
    auto close = handler->CloseSocketAsync(false);
    ASSERT_TRUE(FramesUntil([&] { return close.IsCompleted(); }));
    // Lets the closure event arrive. Since the user asked for it, it is logged without a popup or
    // a reconnection.
    Frames(2);
    EXPECT_TRUE(log.Contains("WebSocketHandler Disconnected error - ByUser"));
    EXPECT_TRUE(account->PopupKeys.empty());
    EXPECT_EQ(manager.AuthorizeCount, 0);
}

TEST_F(WebSocketLinkTest, ARestartStopsWhenTheInstalledVersionIsNoLongerAllowed) {
    Connect();
    // Set before the drop, because the restart asks for the version on its way and must stop at
    // the refusal, before authorising.
    account->VersionAllowed = false;
    Link()->Drop();
    Frames(5);
    EXPECT_EQ(account->VersionChecks, 1);
    EXPECT_EQ(manager.AuthorizeCount, 0);
    EXPECT_FALSE(handler->IsReady());
}

TEST_F(WebSocketLinkTest, CloseSendsAPingAndTheNormalClosureOrDisposesWithoutHandshake) {
    // Both ways of closing run on the same handler, so the second pass also shows that a closed
    // handler can connect again.
    for (const bool dispose : {false, true}) {
        SCOPED_TRACE(dispose);
        Connect();
        const auto link = Link();
        const int pings = transport.Pings;
        // The first pass leaves its closure in the list, which would spoil the check for an empty
        // list in the second.
        transport.Stops.clear();
        auto close = handler->CloseSocketAsync(dispose);
        ASSERT_TRUE(FramesUntil([&] { return close.IsCompleted(); }));
        EXPECT_FALSE(handler->IsReady());
        EXPECT_FALSE(Dispatcher().IsRunning());
        if (dispose) {
            EXPECT_TRUE(link->IsDisposed());
            EXPECT_TRUE(transport.Stops.empty());
            // Disposing skips the farewell: no ping, no close handshake, and the link object is
            // disposed at once.
            EXPECT_EQ(transport.Pings, pings);
        } else {
            EXPECT_FALSE(link->IsDisposed());
            EXPECT_EQ(transport.Stops, (std::vector<std::pair<int, std::string>>{{1000, "Close requested"}}));
            EXPECT_EQ(transport.Pings, pings + 1);
        }
    }
}

// No link has been opened yet. Sending must end in an error line rather than an exception, and
// closing has nothing to wait for, so its task is complete on return.
TEST_F(WebSocketLinkTest, WithoutAClientSendingLogsAndClosingCompletes) {
    handler->Send({1, 2, 3});
    handler->SendPing();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "WebSocketHandler Send socket is null"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "WebSocketHandler SendPing socket is null"));
    auto close = handler->CloseSocketAsync(false);
    EXPECT_TRUE(close.IsCompleted());
}

struct StrayCase {
    GameShared::MessageId id;
    const char* name;
};

// An id without a name is logged as its number, as 99 shows.
TEST_F(WebSocketLinkTest, FramesWithoutAHandlerAreLoggedAsUnexpectedAndDoNotFeedTheWatchdog) {
    for (const StrayCase c :
         {StrayCase{GameShared::MessageId::TransferFinishedMessage, "TransferFinishedMessage"},
          StrayCase{GameShared::MessageId::NftEarnTransferFinishedMessage, "NftEarnTransferFinishedMessage"},
          StrayCase{GameShared::MessageId::PlayerChangedProfileStatus, "PlayerChangedProfileStatus"},
          StrayCase{static_cast<GameShared::MessageId>(99), "99"}}) {
        SCOPED_TRACE(c.name);
        Connect();
        int restarts = 0;
        auto subscription = handler->OnRestart.Subscribe([&] { ++restarts; });
        transport.AnswerPings = false;
        const Bytes stray = Wire::Serialize(GameShared::MessageHeaderReader{GameShared::MessageHeader(c.id)});
        // 16 rounds of 10 frames are 16 s with a stray frame each second. If strays counted as
        // signs of life, the silence would never pass 1 s and no restart would come.
        for (int i = 0; i < 16; ++i) {
            Frames(10);
            // Link() is asked anew each round, since the restart replaces the link before the loop
            // ends.
            Link()->Deliver(stray);
        }
        EXPECT_TRUE(log.Contains(std::string("WebSocketHandler from server websocket unexpected ") + c.name));
        EXPECT_EQ(restarts, 1);
        transport.AnswerPings = true;
        ASSERT_TRUE(FramesUntil([&] { return handler->IsReady(); }));
    }
}

TEST_F(WebSocketLinkTest, AFrameThatCannotBeReadIsLoggedAndTheLinkGoesOn) {
    Connect();
    // The empty frame counts as unreadable too. Three bad frames give three error lines, and none
    // of them costs the link.
    for (const Bytes& bad : {Bytes{0xc1}, Bytes{}, Bytes{0x93, 0x91, 0x06}}) {
        Link()->Deliver(bad);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "WebSocketHandler Failed to deserialize server websocket message"));
    EXPECT_TRUE(handler->IsReady());
}

TEST_F(WebSocketLinkTest, AConnectAttemptThatFailsAtOnceTakesAFrame) {
    // Makes the very first transport operation throw.
    transport.FailAt = 1;
    transport.Mode = FakeTransport::FailMode::Throw;
    auto task = handler->CreateWebSocket();
    // Even an immediate failure is not delivered inside the call, so a caller that retries in a
    // loop gives up at least one frame per attempt.
    EXPECT_FALSE(task.IsCompleted());
    Frame();
    ASSERT_TRUE(task.IsCompleted());
    // A start that throws passes its exception on, whereas a link that drops during the opening
    // gives NetworkError.
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "WebSocketHandler CreateWebSocket catch exception fake start failure"));
}

}  // namespace
}  // namespace NetworkTests

namespace NetworkTests {
namespace {

TEST_F(WebSocketLinkTest, AnOpenOvertakenByANewerLinkEndsWithoutTouchingIt) {
    transport.AnswerPings = false;
    auto stale = handler->CreateWebSocket();  // waits for a pong that never comes
    // Two frames are 0.2 s, short of the next ping at 0.6 s, so the first opening has no new ping
    // under way when answers are switched on.
    Frames(2);
    transport.AnswerPings = true;
    auto fresh = handler->CreateWebSocket();
    ASSERT_TRUE(FramesUntil([&] { return fresh.IsCompleted() && stale.IsCompleted(); }));
    EXPECT_EQ(fresh.Result(), WebSocketCreateResult::Ok);
    EXPECT_EQ(stale.Result(), WebSocketCreateResult::NetworkError);
    EXPECT_TRUE(handler->IsReady());
    // A failed opening normally stops its link with a reason. The overtaken one must not, since
    // the handler's current link now belongs to the newer opening.
    EXPECT_TRUE(transport.Stops.empty());
    auto lines = log.Lines();
    // One keep-alive loop for two openings: the overtaken one must not start its own.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "WebSocketHandler StartContinuousPing"), 1);
}

}  // namespace
}  // namespace NetworkTests
