// The platform WebSocket client on a real link to the loopback server's echo socket: a send starts its
// write on the sending thread, yet what the owner hears (frames, the end of the link) still comes
// from the receive thread, in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Net/IWebSocketClient.h"
#include "Engine/Runtime.h"
#include "Support/RealFrames.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {
namespace {

template <class F>
bool StepUntil(Engine::Runtime& runtime, F done) {
    return TestSupport::RealFramesUntil(runtime, done, std::chrono::microseconds(200), 0.001f);
}

TEST(WebSocketClientThreadTest,
     FramesSentFromTheMainThreadComeBackInOrderAndTheOwnerHearsOnlyTheReceiveThread) {
    TestServer::LoopbackServer server;
    server.Start();
    Engine::Runtime runtime;
    auto client = Engine::Net::MakeWebSocketClient(
        "wss://" + server.Address() + TestServer::LoopbackServer::EchoPath, server.CaFile());

    std::mutex mutex;
    std::vector<std::uint32_t> echoed;
    std::vector<std::thread::id> callers;
    auto frames = client->MessageReceived.Subscribe([&](std::span<const std::uint8_t> frame) {
        std::lock_guard lock(mutex);
        callers.push_back(std::this_thread::get_id());
        echoed.push_back(frame.size() == 4
                             ? (std::uint32_t{frame[0]} << 24) | (std::uint32_t{frame[1]} << 16) |
                                   (std::uint32_t{frame[2]} << 8) | frame[3]
                             : 0xFFFFFFFFu);
    });
    auto ends = client->DisconnectionHappened.Subscribe([&](const Engine::Net::DisconnectionInfo&) {
        std::lock_guard lock(mutex);
        callers.push_back(std::this_thread::get_id());
    });

    auto start = client->Start();
    ASSERT_TRUE(StepUntil(runtime, [&] { return start.IsCompleted(); }));
    ASSERT_TRUE(client->IsRunning());

    // Sent in bursts while echoes of the earlier ones arrive, so that sends meet ready reads.
    constexpr std::uint32_t Count = 300;
    for (std::uint32_t i = 0; i < Count; ++i) {
        client->Send({static_cast<std::uint8_t>(i >> 24), static_cast<std::uint8_t>(i >> 16),
                      static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i)});
        if (i % 10 == 9) std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // A shared frame sent again and again (as the keep-alive is) goes out whole each time.
    constexpr std::uint32_t Repeats = 3;
    const auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{
        0, 0, static_cast<std::uint8_t>(Count >> 8), static_cast<std::uint8_t>(Count)});
    for (std::uint32_t i = 0; i < Repeats; ++i) client->Send(shared);
    ASSERT_TRUE(StepUntil(runtime, [&] {
        std::lock_guard lock(mutex);
        return echoed.size() >= Count + Repeats;
    }));
    EXPECT_EQ(*shared, (std::vector<std::uint8_t>{0, 0, static_cast<std::uint8_t>(Count >> 8),
                                                  static_cast<std::uint8_t>(Count)}));
    auto stop = client->Stop(1000, "bye");
    ASSERT_TRUE(StepUntil(runtime, [&] { return stop.IsCompleted(); }));
    client->Dispose();

    std::lock_guard lock(mutex);
    ASSERT_EQ(echoed.size(), Count + Repeats);
    for (std::uint32_t i = 0; i < Count + Repeats; ++i)
        ASSERT_EQ(echoed[i], std::min(i, Count)) << "frame " << i;
    ASSERT_EQ(callers.size(), Count + Repeats + 1);  // the frames and the end of the link
    EXPECT_EQ(std::count(callers.begin(), callers.end(), std::this_thread::get_id()), 0)
        << "callbacks run on the sending thread";
}

}  // namespace
}  // namespace IntegrationTests
