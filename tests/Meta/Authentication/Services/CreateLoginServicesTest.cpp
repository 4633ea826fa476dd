/*
 * Checks the factory that makes the login services when no social providers are given. One test
 * fixes the order and availability of the services, the other shows that the app's server is
 * looked up when a call needs it and not when the services are made.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/SystemInfo.h"
#include "Meta/Authentication/Services/LoginServices.h"
#include "Meta/Authentication/Services/NetworkManagerLoginServer.h"

namespace LoginTests {
namespace {

using Meta::AccountManager::LoginMethod;
using Meta::Authentication::Services::CreateLoginServices;
using Meta::Authentication::Services::NetworkManagerLoginServer;

// The device id is set to a fixed value because the device service depends on it. It is static
// state, so TearDown resets it to keep it from reaching other tests.
class CreateLoginServicesTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("00112233445566778899aabbccddeeff");
    }
    void TearDown() override {
        Engine::SystemInfo::Reset();
        EngineFixture::TearDown();
    }
};

// The three social services are still made without providers, but report themselves as
// unavailable. The vectors are compared element by element, so a changed order fails too.
TEST_F(CreateLoginServicesTest, WithoutProvidersOnlyTheDeviceAndTheWalletAreOfferedInRegistrationOrder) {
    const auto services = CreateLoginServices({});
    std::vector<std::pair<LoginMethod, bool>> offered;
    for (const auto& service : services)
        offered.emplace_back(service->LoginMethod(), service->IsLoginAvailable());
    EXPECT_EQ(offered, (std::vector<std::pair<LoginMethod, bool>>{{LoginMethod::SocialApple, false},
                                                                  {LoginMethod::SocialGoogle, false},
                                                                  {LoginMethod::SocialFacebook, false},
                                                                  {LoginMethod::DeviceID, true},
                                                                  {LoginMethod::WalletConnect, true}}));
}

TEST_F(CreateLoginServicesTest, TheAppsServerIsLookedUpAtUseAndItsAbsenceFailsTheCall) {
    // No network manager in App: the services can still be made (the manager comes later).
    const auto services = CreateLoginServices({});
    // Index 3 is the device id service, as the order in the test above shows; moving it would make
    // this test call another service.
    auto login = services[3]->Login({});
    Frames(1);
    ASSERT_TRUE(login.IsCompleted());
    EXPECT_THROW(std::move(login).Result(), std::logic_error);
    auto link = services[3]->LinkLoginMethod({});
    ASSERT_TRUE(link.IsCompleted());
    // Linking takes the same late lookup and fails the same way, through the task and not by
    // throwing from the call itself.
    EXPECT_THROW(std::move(link).Result(), std::logic_error);

    // The lookup may give null, and using the server then throws instead of following the pointer.
    const NetworkManagerLoginServer none([] { return nullptr; });
    EXPECT_THROW(none.HostUrl(), std::logic_error);
}

}  // namespace
}  // namespace LoginTests
