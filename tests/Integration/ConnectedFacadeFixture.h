/*
 * Builds a network manager for each test on the base fixture's server address, but leaves
 * connecting to the test, which calls ConnectFacade. Calls then progress only while frames are
 * pumped, so a started task is passed to Finish before its result is read.
 */
#pragma once
// The real network manager against the loopback server, connected and authorised; closed after each test.
// The progress calls show and save through a recording environment.

#include <memory>
#include <utility>

#include "Integration/ClientFixture.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/Handlers/RecordingProgressEnvironment.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {

class ConnectedFacadeFixture : public ClientFixture {
protected:
    void SetUp() override {
        // The base goes first because the server's address is read below.
        ClientFixture::SetUp();
        Meta::NetworkManager::GameNetworkManager::Dependencies dependencies;
        dependencies.networkConfigs = {{server.Address(), {}}};
        dependencies.accountManager = std::make_shared<RecordingAccountManager>();
        dependencies.analytics = std::make_shared<NoAnalytics>();
        dependencies.progressEnvironment = progressEnvironment;
        facade = std::make_unique<Meta::NetworkManager::GameNetworkManager>(std::move(dependencies));
    }
    void TearDown() override {
        if (facade) {
            auto close = facade->CloseSocketAsync(true);
            // The outcome is ignored: a close still pending at this limit doesn't keep the manager
            // from being disposed, and that happens before the base is torn down.
            FramesUntil([&] { return close.IsCompleted(); }, 50);
            facade->Dispose();
            facade.reset();
        }
        ClientFixture::TearDown();
    }
    void ConnectFacade() {
        auto connect = facade->TryConnect();
        // A failed ASSERT leaves only this method, so the calling test runs on unless it checks
        // for fatal failures.
        ASSERT_TRUE(FramesUntil([&] { return connect.IsCompleted(); }));
        ASSERT_EQ(connect.Result(), Meta::NetworkManager::WebSocketCreateResult::Ok);
        ASSERT_TRUE(facade->IsReady());
    }
    template <class TTask>
    bool Finish(TTask& task) {
        // False means the task is still pending.
        return FramesUntil([&] { return task.IsCompleted(); });
    }

    // Shared with the manager, so a test can still inspect it after the facade is reset.
    std::shared_ptr<NetworkTests::RecordingProgressEnvironment> progressEnvironment =
        std::make_shared<NetworkTests::RecordingProgressEnvironment>();
    std::unique_ptr<Meta::NetworkManager::GameNetworkManager> facade;
};

}  // namespace IntegrationTests
