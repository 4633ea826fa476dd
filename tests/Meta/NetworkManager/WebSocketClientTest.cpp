/*
 * Runs the real WebSocket client against addresses that are malformed or have no listener, first
 * directly and then behind the WebSocketHandler. No server is needed, because each case ends in a
 * refusal or a failed connection. A malformed address surfaces as std::invalid_argument, while an
 * unreachable one completes normally and is reported as an event or a result. The unreachable
 * cases run frames with real waiting time until their task completes.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "Engine/Net/IWebSocketClient.h"
#include "Engine/Runtime.h"
#include "Meta/NetworkManager/SocketFixture.h"
#include "Support/RealFrames.h"

namespace NetworkTests {
namespace {

// A port on 127.0.0.1 that nothing listens on: bound once to learn a free number, then closed.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so getsockname has to read the number back before
    // the socket is closed.
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is stored in network byte order and must be converted before it is put into an
    // address text.
    return ntohs(address.sin_port);
}

// Frames with a little real time each, so that the client's thread can work.
template <class F>
bool RealFramesUntil(Engine::Runtime& runtime, F done) {
    return TestSupport::RealFramesUntil(runtime, done, std::chrono::milliseconds(5), 0.005f);
}

class WebSocketClientAddressTest : public ::testing::TestWithParam<const char*> {};

TEST_P(WebSocketClientAddressTest, RefusesAnAddressThatIsNoSecureWebSocketAddress) {
    EXPECT_THROW((void)Engine::Net::MakeWebSocketClient(GetParam(), ""), std::invalid_argument);
}

// In turn: two wrong schemes, two missing hosts, port 0, a port one above the 16-bit maximum of
// 65535, a port with a letter behind its digits, an IPv6 bracket that is never closed, and text
// between the bracket and the path.
INSTANTIATE_TEST_SUITE_P(Addresses, WebSocketClientAddressTest,
                         ::testing::Values("ws://game.example/websocket/connect", "https://game.example/x",
                                           "wss://", "wss://:443/x", "wss://game.example:0/x",
                                           "wss://game.example:65536/x", "wss://game.example:44x/x",
                                           "wss://[::1/x", "wss://[::1]x/"));

TEST(WebSocketClientTest, AConnectionThatCannotBeMadeEndsStartWithAnErrorAndNotRunning) {
    Engine::Runtime runtime;
    auto client = Engine::Net::MakeWebSocketClient(
        "wss://127.0.0.1:" + std::to_string(ClosedPort()) + "/websocket/connect", "");
    std::atomic<int> errors{0};
    std::string what;
    auto subscription =
        client->DisconnectionHappened.Subscribe([&](const Engine::Net::DisconnectionInfo& info) {
            if (info.Type == Engine::Net::DisconnectionType::Error) {
                what = info.Exception;
                ++errors;
            }
        });
    auto start = client->Start();
    // Started holds as soon as Start has been called, before the connection attempt has ended;
    // running is checked separately below.
    EXPECT_TRUE(client->IsStarted());
    ASSERT_TRUE(RealFramesUntil(runtime, [&] { return start.IsCompleted(); }));
    // The failed attempt does not come out of the task as an exception. Callers learn of it
    // through DisconnectionHappened, which must fire exactly once.
    EXPECT_NO_THROW(start.Result());
    EXPECT_FALSE(client->IsRunning());
    EXPECT_EQ(errors.load(), 1);
    EXPECT_NE(what.find("connect"), std::string::npos) << what;
    client->Send({1, 2, 3});  // dropped, no failure
    // With no connection there is no closing handshake to wait for, so Stop is complete on return,
    // without a frame.
    auto stop = client->Stop(1000, "bye");
    EXPECT_TRUE(stop.IsCompleted());
    client->Dispose();
    // Repeated on purpose: a second Dispose must do no harm.
    client->Dispose();
}

class WebSocketRealClientTest : public SocketFixture {};

TEST_F(WebSocketRealClientTest, OpeningTheLinkToAnUnreachableServerGivesNetworkError) {
    // The fixture's handler goes first, so that the new one is built on the replaced provider.
    handler.reset();
    provider = std::make_shared<FakeNetworkDataProvider>("127.0.0.1:" + std::to_string(ClosedPort()));
    handler = std::make_unique<WebSocketHandler>(manager, provider);  // the Beast client
    // The real client's thread works in real time, so the engine clock has to follow the system
    // clock here.
    Engine::Clock::UseSystemClock();
    auto task = handler->CreateWebSocket();
    ASSERT_TRUE(RealFramesUntil(runtime, [&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), WebSocketCreateResult::NetworkError);
    EXPECT_TRUE(log.Contains("WebSocketHandler Socket don't created"));
    EXPECT_FALSE(handler->IsReady());
}

TEST_F(WebSocketRealClientTest, AMalformedAddressIsLoggedAndPassedOn) {
    handler.reset();
    provider = std::make_shared<FakeNetworkDataProvider>("bad host:99999");
    handler = std::make_unique<WebSocketHandler>(manager, provider);
    auto task = handler->CreateWebSocket();
    // The failure does not complete the task inside the call itself; one frame is enough to bring
    // it out.
    Frame();
    ASSERT_TRUE(task.IsCompleted());
    // Unlike an unreachable server, which gives NetworkError, a malformed address reaches the
    // caller as the original exception type, after it has been logged.
    EXPECT_THROW((void)task.Result(), std::invalid_argument);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "WebSocketHandler CreateWebSocket catch exception"));
}

}  // namespace
}  // namespace NetworkTests
