#pragma once
// The whole network manager against the loopback server: made in SetUp, connected on request, closed
// and disposed in TearDown; the handlers sit behind its call methods.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Integration/ClientFixture.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/Handlers/RecordingProgressEnvironment.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {

class FacadeFixture : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        auto dependencies = LoopbackFacadeDependencies();
        dependencies.progressEnvironment = progressEnvironment;
        dependencies.screens = progressEnvironment->screens;
        facade = std::make_unique<Meta::NetworkManager::GameNetworkManager>(std::move(dependencies));
    }
    void TearDown() override {
        if (facade) {
            auto close = facade->CloseSocketAsync(true);
            FramesUntil([&] { return close.IsCompleted(); }, 50);
            facade->Dispose();
            facade.reset();
        }
        ClientFixture::TearDown();
    }
    void ConnectFacade() {
        auto connect = facade->TryConnect();
        ASSERT_TRUE(FramesUntil([&] { return connect.IsCompleted(); }));
        ASSERT_EQ(connect.Result(), Meta::NetworkManager::WebSocketCreateResult::Ok);
        ASSERT_TRUE(facade->IsReady());
    }

    // Steps frames until task ends; false when it does not within the frame budget.
    template <class TTask>
    bool Done(TTask& task) {
        return FramesUntil([&] { return task.IsCompleted(); });
    }
    // Steps frames until the call ends and gives its result (or rethrows its failure).
    template <class T>
    T Finish(Tasks::Task<T> call) {
        EXPECT_TRUE(FramesUntil([&] { return call.IsCompleted(); }));
        return std::move(call).Result();
    }
    void Finish(Tasks::Task<void> call) {
        EXPECT_TRUE(FramesUntil([&] { return call.IsCompleted(); }));
        std::move(call).Result();
    }
    // The log lines that name the command.
    std::vector<std::string> LinesAbout(const std::string& wireName) const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.find(wireName) != std::string::npos) lines.push_back(line);
        return lines;
    }

    // The progress calls show and save through it.
    std::shared_ptr<NetworkTests::RecordingProgressEnvironment> progressEnvironment =
        std::make_shared<NetworkTests::RecordingProgressEnvironment>();
    std::unique_ptr<Meta::NetworkManager::GameNetworkManager> facade;
};

}  // namespace IntegrationTests
