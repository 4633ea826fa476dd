#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Services/Wallets/WalletManager.h"

namespace ServicesTests {
namespace {

using Services::Wallets::WalletManager;
using Services::Wallets::WalletService;

TEST(WalletManagerTest, ConnectingWithoutAServiceFailsAndWithOneStaysDisconnected) {
    Engine::Debug::SetDefaultSinkEnabled(false);
    Engine::CapturingLogSink log;
    WalletManager manager;
    try {
        manager.Connect();
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "WalletManager service not initialized");
    }

    auto init = manager.Initialize(WalletService::Metamask);
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_EQ(manager.Service(), WalletService::Metamask);
    manager.Connect();
    EXPECT_FALSE(manager.IsConnected());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "WalletManager Connect 1: there is no wallet connection client"));
    EXPECT_THROW(manager.Sign("message").Result(), std::runtime_error);

    manager.Dispose();
    EXPECT_EQ(manager.Service(), std::nullopt);
    EXPECT_THROW(manager.Connect(), std::logic_error);
    Engine::Debug::SetDefaultSinkEnabled(true);
}

}  // namespace
}  // namespace ServicesTests
