/*
 * Points the TLS settings at a system CA file, opens a web socket through a fresh handler, and
 * expects NetworkError with no authorization having reached the fixture's server.
 */
#include "Integration/ClientFixture.h"
namespace IntegrationTests {
namespace {
class TmpTls : public ClientFixture {};
TEST_F(TmpTls, UntrustedServerIsRefused) {
    Meta::NetworkManager::TlsSettings::SetCaFile("/etc/ssl/certs/ca-certificates.crt");
    handler.reset();
    handler = std::make_unique<Meta::NetworkManager::WebSocketHandler>(*manager, provider);
    // The manager keeps a raw pointer, so it must follow the replacement.
    manager->Handler = handler.get();
    auto task = handler->CreateWebSocket();
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), Meta::NetworkManager::WebSocketCreateResult::NetworkError);
    for (auto& l : log.Lines()) if (l.find("Disconnected") != std::string::npos) std::cout << "LINE " << l << "\n";
    EXPECT_EQ(server.Authorizations().size(), 0u);
}
}
}
