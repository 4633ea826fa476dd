#pragma once
// The real client's network code against the loopback server double: TLS trusting the double's CA file,
// the real host provider, and the engine stepped frame by frame with its clocks frozen and moved with the
// frames, while each frame also gives the network threads a moment of real time.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Core/App.h"
#include "Core/UI/AppScreenOperations.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Clock.h"
#include "Engine/Runtime.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/NetworkDataProvider.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/Handlers/AppPlayerProgressEnvironment.h"
#include "Meta/NetworkManager/TlsSettings.h"
#include "Meta/NetworkManager/WebSocketHandler.h"
#include "Support/AccountSaveScope.h"
#include "Support/LoopbackNetworkManager.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {

class ClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        server.Start();
        Engine::Clock::SetUtcNow(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 55)));
        Meta::NetworkManager::TlsSettings::SetCaFile(server.CaFile());
        tokens = server.IssueTokens();
        accountSave.emplace();
        Meta::AccountManager::AccountPrefsManager::SetAccessToken(tokens.Access);
        Meta::AccountManager::AccountPrefsManager::SetRefreshToken(tokens.Refresh);
        account = std::make_shared<RecordingAccountManager>();
        Core::App::SetAccountManager(account);
        provider = std::make_shared<Meta::AccountManager::NetworkDataProvider>(
            std::vector<std::string>{server.Address()});
        manager = std::make_unique<LoopbackNetworkManager>(provider);
        handler = std::make_unique<Meta::NetworkManager::WebSocketHandler>(*manager, provider);
        manager->Handler = handler.get();
    }

    void TearDown() override {
        if (handler) {
            auto close = handler->CloseSocketAsync(true);
            FramesUntil([&] { return close.IsCompleted(); }, 50);
            manager->Handler = nullptr;
            handler->Dispose();
            handler.reset();
        }
        Core::App::SetAccountManager(nullptr);
        accountSave.reset();
        Meta::NetworkManager::TlsSettings::SetCaFile({});
        Engine::Clock::UseSystemClock();
        server.Stop();
    }

    // One frame of dt seconds on the engine's clocks, after a little real time for the network threads.
    void Frame(double dt = 0.05) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Engine::Clock::AdvanceBy(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(dt)));
        runtime.Step(static_cast<float>(dt));
    }
    template <class F>
    bool FramesUntil(F done, int limit = 1500, double dt = 0.05) {
        for (int i = 0; i < limit && !done(); ++i) Frame(dt);
        return done();
    }

    // Opens and authorises a link; fails the test unless it ends Ok.
    void Connect() {
        auto task = handler->CreateWebSocket();
        ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
        ASSERT_EQ(task.Result(), Meta::NetworkManager::WebSocketCreateResult::Ok);
    }
    // What the whole network manager needs to reach the loopback server (an account manager and
    // analytics of its own, which record nothing the tests read).
    Meta::NetworkManager::GameNetworkManager::Dependencies LoopbackFacadeDependencies() const {
        Meta::NetworkManager::GameNetworkManager::Dependencies dependencies;
        dependencies.networkConfigs = {{server.Address(), {}}};
        dependencies.accountManager = std::make_shared<RecordingAccountManager>();
        dependencies.analytics = std::make_shared<NoAnalytics>();
        dependencies.progressEnvironment =
            std::make_shared<Meta::NetworkManager::AppPlayerProgressEnvironment>();
        dependencies.screens = std::make_shared<Core::UI::AppScreenOperations>();
        return dependencies;
    }

    TestServer::LoopbackServer server;
    TestServer::Tokens tokens;
    Engine::Runtime runtime;
    Engine::CapturingLogSink log;
    std::optional<TestSupport::AccountSaveScope> accountSave;
    std::shared_ptr<RecordingAccountManager> account;
    std::shared_ptr<Meta::AccountManager::NetworkDataProvider> provider;
    std::unique_ptr<LoopbackNetworkManager> manager;
    std::unique_ptr<Meta::NetworkManager::WebSocketHandler> handler;
};

}  // namespace IntegrationTests
