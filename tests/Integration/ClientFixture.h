#pragma once
// The real client's network code against the loopback server double: TLS trusting the double's CA file,
// the real host provider, and the engine stepped frame by frame with its clocks frozen and moved with the
// frames, while each frame also gives the network threads a moment of real time.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Core/App.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Clock.h"
#include "Engine/Runtime.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/NetworkDataProvider.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Meta/NetworkManager/TlsSettings.h"
#include "Meta/NetworkManager/WebSocketHandler.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"
#include "Tasks/Waits.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {

// The session as the link sees it: authorising reopens the link until the server accepts it (a frame
// between tries), with whatever access token is stored.
class LoopbackNetworkManager final : public Meta::NetworkManager::NetworkManager {
public:
    explicit LoopbackNetworkManager(std::shared_ptr<Meta::AccountManager::NetworkDataProvider> provider)
        : _provider(std::move(provider)) {}

    Meta::NetworkManager::WebSocketHandler* Handler = nullptr;
    int AuthorizeCount = 0;
    int CancelCount = 0;
    std::vector<Meta::NetworkManager::WebSocketCreateResult> Results;

    Tasks::Task<void> WaitForInternetReach() override { co_return; }
    void CancelAwaitedOperations() override { ++CancelCount; }
    Tasks::Task<void> SelectFastestHost(bool) override { co_return; }
    Tasks::Task<void> TryAuthorizeAsync() override {
        ++AuthorizeCount;
        for (int attempt = 0; Handler && attempt < 20; ++attempt) {
            const auto result = co_await Handler->CreateWebSocket();
            Results.push_back(result);
            if (result == Meta::NetworkManager::WebSocketCreateResult::Ok) co_return;
            co_await Tasks::NextFrame();
        }
    }
    Meta::NetworkManager::Messages::NetworkMessageManager& NetworkMessageManager() override { return _messages; }
    Tasks::Task<std::string> Sign(Services::Wallets::WalletService,
                                  std::shared_ptr<const Network::Ethereum::EthereumAccount>, std::string) override {
        co_return std::string();
    }
    void OverrideHost(const std::string& newHost) override { _provider->OverrideHost(newHost); }
    Tasks::Task<GameShared::User::Rpc::GetServerTimeResponse> GetServerTime() override {
        co_return GameShared::User::Rpc::GetServerTimeResponse{};
    }
    void Dispose() override {}

private:
    std::shared_ptr<Meta::AccountManager::NetworkDataProvider> _provider;
    Meta::NetworkManager::Messages::NetworkMessageManager _messages;
};

// Records the popups instead of showing screens; every version is allowed.
class RecordingAccountManager final : public Meta::AccountManager::AccountManager {
public:
    std::vector<std::string> PopupKeys;
    void ShowNetworkErrorPopup(const std::string& key) override { PopupKeys.push_back(key); }
    void HideNetworkErrorPopup() override {}
    Tasks::Task<bool> CheckAppMinVersionAsync(Tasks::CancellationToken) override { co_return true; }
};

class ClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        server.Start();
        Engine::Clock::SetUtcNow(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 55)));
        Meta::NetworkManager::TlsSettings::SetCaFile(server.CaFile());
        tokens = server.IssueTokens();
        Meta::AccountManager::AccountPrefsManager::SetAccessToken(tokens.Access);
        Meta::AccountManager::AccountPrefsManager::SetRefreshToken(tokens.Refresh);
        account = std::make_shared<RecordingAccountManager>();
        Core::App::SetAccountManager(account);
        provider = std::make_shared<Meta::AccountManager::NetworkDataProvider>(std::vector<std::string>{server.Address()});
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
        Meta::AccountManager::AccountPrefsManager::SetAccessToken(std::nullopt);
        Meta::AccountManager::AccountPrefsManager::SetRefreshToken(std::nullopt);
        Meta::NetworkManager::TlsSettings::SetCaFile({});
        Engine::Clock::UseSystemClock();
        server.Stop();
    }

    // One frame of dt seconds on the engine's clocks, after a little real time for the network threads.
    void Frame(double dt = 0.05) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Engine::Clock::AdvanceBy(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(dt)));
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

    TestServer::LoopbackServer server;
    TestServer::Tokens tokens;
    Engine::Runtime runtime;
    Engine::CapturingLogSink log;
    std::shared_ptr<RecordingAccountManager> account;
    std::shared_ptr<Meta::AccountManager::NetworkDataProvider> provider;
    std::unique_ptr<LoopbackNetworkManager> manager;
    std::unique_ptr<Meta::NetworkManager::WebSocketHandler> handler;
};

}  // namespace IntegrationTests
