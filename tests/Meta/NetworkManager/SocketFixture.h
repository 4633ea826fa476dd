/*
 * Wires a handler to fake collaborators, puts the ones it looks up globally into Core::App and
 * takes them out again after the test. A test calls Connect, feeds bytes in through Link and steps
 * frames to let the handler work. Wall clock and engine time advance together in Frame, so
 * timeouts can be crossed without real waiting.
 */
#pragma once
// A WebSocketHandler on the fake transport, with the engine stepped frame by frame and its clocks frozen
// and moved with the frames.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Clock.h"
#include "Engine/Runtime.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/Doubles/FakeSocket.h"
#include "Meta/NetworkManager/NetworkEventsMainThreadDispatcher.h"
#include "Meta/NetworkManager/WebSocketHandlerRpc.h"
#include "Support/AccountSaveScope.h"

namespace Meta::NetworkManager {

// Reaches the handler's call bookkeeping.
struct WebSocketHandlerTestAccess {
    // Returns a reference to the live counter, so a test can also set the number the next call
    // will get.
    static std::int32_t& NextCallNumber(WebSocketHandler& handler) { return handler._nextCallNumber; }
    static std::size_t StoredAnswers(const WebSocketHandler& handler) {
        return handler._rpcResponses.Count();
    }
    static bool IsStored(const WebSocketHandler& handler, std::int32_t number) {
        return handler._rpcResponses.Contains(number);
    }
    // Refers to the handler's own vector: its content changes as the handler works, and the
    // reference dies with the handler.
    static const std::vector<std::int32_t>& CompressionMarks(const WebSocketHandler& handler) {
        return handler._compressedRequests;
    }
    static NetworkEventsMainThreadDispatcher* Dispatcher(const WebSocketHandler& handler) {
        return handler.Dispatcher();
    }
};

}  // namespace Meta::NetworkManager

namespace NetworkTests {

using Meta::NetworkManager::WebSocketCreateResult;
using Meta::NetworkManager::WebSocketHandler;
using Access = Meta::NetworkManager::WebSocketHandlerTestAccess;

inline constexpr const char* TestToken = "access-token-7f3a9c";

class SocketFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed moment, fifty years of 365 days after the epoch, set first so that whatever is
        // built below already sees the frozen clock.
        Engine::Clock::SetUtcNow(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50)));
        // Opened before the token is written, so that the write falls inside the scope.
        accountSave.emplace();
        Meta::AccountManager::AccountPrefsManager::SetAccessToken(TestToken);
        account = std::make_shared<FakeAccountManager>();
        Core::App::SetAccountManager(account);
        bus = std::make_shared<Core::MessageSystem::MessageBus>();
        Core::App::SetMessageBus(bus);
        provider = std::make_shared<FakeNetworkDataProvider>("game.example:7443");
        // The factory gets a pointer to `urls`, so that vector has to stay alive as long as the
        // transport may create clients.
        handler = std::make_unique<WebSocketHandler>(manager, provider, transport.Factory(&urls));
        manager.Handler = handler.get();
    }

    void TearDown() override {
        // The manager holds a raw pointer to the handler, which must be cleared before the handler
        // is destroyed. The global bus and account manager are taken out only after that, so they
        // are still there while the handler shuts down.
        manager.Handler = nullptr;
        handler.reset();
        Core::App::SetMessageBus(nullptr);
        Core::App::SetAccountManager(nullptr);
        accountSave.reset();
        Engine::Clock::UseSystemClock();
    }

    // One frame of dt seconds: the clocks move first, then the engine runs the frame.
    void Frame(double dt = 0.1) {
        Engine::Clock::AdvanceBy(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(dt)));
        runtime.Step(static_cast<float>(dt));
    }
    void Frames(int count, double dt = 0.1) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    // Frames until the condition holds (at most `limit`); returns whether it did.
    template <class F>
    bool FramesUntil(F done, int limit = 500, double dt = 0.1) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        // With the defaults the loop gives up after 500 frames, which is 50 s of simulated time.
        for (int i = 0; i < limit && !done(); ++i) Frame(dt);
        return done();
    }

    // Opens and authorises a link; fails the test unless it ends Ok.
    void Connect() {
        // A failed ASSERT leaves only this function; the calling test runs on with the failure
        // recorded.
        auto task = handler->CreateWebSocket();
        ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
        ASSERT_EQ(task.Result(), WebSocketCreateResult::Ok);
    }

    // Asks the transport afresh, so after a second Connect it should be called again and not kept
    // from before.
    std::shared_ptr<FakeTransport::Client> Link() const { return transport.Current(); }
    // Dereferences without a check: the handler must exist and have its dispatcher.
    Meta::NetworkManager::NetworkEventsMainThreadDispatcher& Dispatcher() const {
        return *Access::Dispatcher(*handler);
    }

    Engine::Runtime runtime;
    Engine::CapturingLogSink log;
    std::optional<TestSupport::AccountSaveScope> accountSave;
    FakeTransport transport;
    FakeNetworkManager manager;
    std::vector<std::string> urls;
    std::shared_ptr<FakeAccountManager> account;
    std::shared_ptr<Core::MessageSystem::MessageBus> bus;
    std::shared_ptr<FakeNetworkDataProvider> provider;
    // Declared last and so destroyed first, before the transport, manager and `urls` it was built
    // with.
    std::unique_ptr<WebSocketHandler> handler;
};

}  // namespace NetworkTests
