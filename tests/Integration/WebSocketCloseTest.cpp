// The platform WebSocket client's closing handshake on a real link to the loopback double: an answered
// close ends the link at once; one that the double never answers ends it after the close timeout; and a
// disposal (as a quit does) waits for a close under way no longer than that, and not at all without one.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "Engine/Net/IWebSocketClient.h"
#include "Engine/Runtime.h"
#include "Support/RealFrames.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Engine::Net::CloseTimeout;
using Engine::Net::DisconnectionType;

template <class F>
bool StepUntil(Engine::Runtime& runtime, F done) {
    return TestSupport::RealFramesUntil(runtime, done, std::chrono::microseconds(200), 0.001f);
}

TEST(WebSocketCloseTest, ACloseEndsTheLinkWhenAnsweredOrAfterTheTimeoutAndDisposalWaitsNoLonger) {
    enum class Then { AwaitStop, DisposeAtOnce, DisposeWithoutStop };
    struct Case {
        const char* name;
        bool hung;
        Then then;
        std::chrono::milliseconds atLeast;  // how long it must take
        std::chrono::milliseconds below;    // and stay under
    };
    const Case cases[] = {
        {"answered close", false, Then::AwaitStop, 0ms, CloseTimeout / 2},
        {"unanswered close", true, Then::AwaitStop, CloseTimeout - 50ms, CloseTimeout + 700ms},
        {"answered close disposed at once", false, Then::DisposeAtOnce, 0ms, CloseTimeout / 2},
        {"unanswered close disposed at once", true, Then::DisposeAtOnce, CloseTimeout - 50ms,
         CloseTimeout + 700ms},
        {"no close, disposed", true, Then::DisposeWithoutStop, 0ms, CloseTimeout / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer::LoopbackServer server;
        server.Start();
        Engine::Runtime runtime;
        auto client = Engine::Net::MakeWebSocketClient(
            "wss://" + server.Address() + TestServer::LoopbackServer::EchoPath, server.CaFile());
        std::atomic<int> ends{0};
        std::atomic<DisconnectionType> endType{DisconnectionType::Lost};
        auto ended = client->DisconnectionHappened.Subscribe([&](const Engine::Net::DisconnectionInfo& info) {
            endType = info.Type;
            ++ends;
        });
        auto start = client->Start();
        ASSERT_TRUE(StepUntil(runtime, [&] { return start.IsCompleted(); }));
        ASSERT_TRUE(client->IsRunning());
        if (c.hung) server.SetHung(true);

        const auto began = Clock::now();
        switch (c.then) {
            case Then::AwaitStop: {
                auto stop = client->Stop(Engine::Net::NormalClosure, "bye");
                ASSERT_TRUE(StepUntil(runtime, [&] { return stop.IsCompleted(); }));
                EXPECT_FALSE(client->IsRunning());
                EXPECT_EQ(ends.load(), 1);
                EXPECT_EQ(endType.load(), DisconnectionType::ByUser);
                break;
            }
            case Then::DisposeAtOnce: {
                auto stop = client->Stop(Engine::Net::NormalClosure, "bye");
                client->Dispose();
                EXPECT_TRUE(StepUntil(runtime, [&] { return stop.IsCompleted(); }));
                break;
            }
            case Then::DisposeWithoutStop:
                client->Dispose();
                EXPECT_EQ(ends.load(), 0) << "no event after a disposal";
                break;
        }
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
        EXPECT_GE(took, c.atLeast);
        EXPECT_LT(took, c.below);
        client.reset();
        server.SetHung(false);
        server.Stop();
    }
}

}  // namespace
}  // namespace IntegrationTests
