// Both links verify the server: signed by an authority the client does not trust, the loopback server
// gets neither a socket frame nor an HTTP request.

#include "Integration/ClientFixture.h"
#include "Meta/NetworkManager/WebRequestHandler.h"

namespace IntegrationTests {
namespace {

class TlsTrustTest : public ClientFixture {
protected:
    // The client trusts only another run's authority from here on.
    void TrustOtherAuthority() {
        other.Start();
        Meta::NetworkManager::TlsSettings::SetCaFile(other.CaFile());
    }
    TestServer::LoopbackServer other;
};

TEST_F(TlsTrustTest, SocketToAnUntrustedServerEndsWithNetworkError) {
    TrustOtherAuthority();
    manager->Handler = nullptr;
    handler = std::make_unique<Meta::NetworkManager::WebSocketHandler>(*manager, provider);
    manager->Handler = handler.get();
    auto task = handler->CreateWebSocket();
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), Meta::NetworkManager::WebSocketCreateResult::NetworkError);
    EXPECT_EQ(server.LinkCount(), 0);
    EXPECT_EQ(server.PingCount(), 0);
    EXPECT_TRUE(server.Authorizations().empty());
}

TEST_F(TlsTrustTest, HttpsToAnUntrustedServerFailsEveryAttempt) {
    TrustOtherAuthority();
    auto web = std::make_shared<Meta::NetworkManager::WebRequestHandler>(*manager, provider, nullptr,
                                                                         std::make_shared<NoAnalytics>());
    int failures = 0;
    auto subscription = web->onWebRequestCatchError.Subscribe(
        [&](const Meta::NetworkManager::WebRequestResult&) { ++failures; });
    auto task = web->GetMinVersionAsync("androidmin");
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 3000));
    EXPECT_FALSE(task.Result().success);
    EXPECT_EQ(task.Result().responseCode, 0);
    EXPECT_EQ(failures, Meta::NetworkManager::WebRequestHandler::MaxWebRequestAttempts);
    EXPECT_TRUE(server.HttpRequests().empty());
    web->Dispose();
}

}  // namespace
}  // namespace IntegrationTests
