#pragma once

#include <memory>

#include "Core/UI/AppScreenOperations.h"
#include "Meta/NetworkManager/Doubles/FakeSocket.h"
#include "Meta/NetworkManager/Doubles/HttpDoubles.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/Handlers/AppPlayerProgressEnvironment.h"
#include "Meta/NetworkManager/HttpFixture.h"

namespace NetworkTests {

// What a game-server interface needs to reach no server: the one environment "main.a", a fake account
// manager, an in-memory HTTPS sender, an analytics recorder, the sockets of the given fake transport and
// the app's progress environment.
inline Meta::NetworkManager::GameNetworkManager::Dependencies OfflineFacadeDependencies(
    FakeTransport& transport) {
    Meta::NetworkManager::GameNetworkManager::Dependencies dependencies;
    dependencies.networkConfigs = {{"main.a", {}}};
    dependencies.accountManager = std::make_shared<FakeAccountManager>();
    dependencies.webRequestSender = std::make_shared<HttpTest::InMemoryWebRequestSender>();
    dependencies.analytics = std::make_shared<HttpTest::AnalyticsRecorder>();
    dependencies.socketClientFactory = transport.Factory();
    dependencies.progressEnvironment = std::make_shared<Meta::NetworkManager::AppPlayerProgressEnvironment>();
    dependencies.screens = std::make_shared<Core::UI::AppScreenOperations>();
    return dependencies;
}

}  // namespace NetworkTests
