#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/Runtime.h"
#include "Meta/Authentication/AuthenticationManager.h"
#include "Tasks/Waits.h"

namespace MetaTests {
namespace {

using Meta::AccountManager::LoginMethod;
using Meta::AccountManager::LoginResponse;

// Answers with its response, fails, or waits on the token until cancelled.
class ScriptedLoginService final : public Meta::Authentication::ILoginService {
public:
    enum class Mode { Answer, Fail, WaitForCancel };
    explicit ScriptedLoginService(Mode mode) : _mode(mode) {}
    Tasks::Task<LoginResponse> Login(Tasks::CancellationToken token) override {
        ++calls;
        if (_mode == Mode::Fail) throw std::runtime_error("provider unavailable");
        if (_mode == Mode::WaitForCancel) {
            auto wait = Tasks::WaitUntil([] { return false; }, token);
            co_await std::move(wait);
        }
        co_return LoginResponse(true, "access", "refresh", "0xabc", "device");
    }
    int calls = 0;

private:
    Mode _mode;
};

class AuthenticationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        manager.Initialize();
    }
    void TearDown() override { Engine::Debug::SetDefaultSinkEnabled(true); }

    Engine::Runtime runtime;
    Engine::CapturingLogSink log;
    Meta::Authentication::AuthenticationManager manager;
};

TEST_F(AuthenticationManagerTest, AMethodWithoutAServiceFailsNamingTheMethod) {
    manager.RegisterLoginService(LoginMethod::SocialGoogle,
                                 std::make_shared<ScriptedLoginService>(ScriptedLoginService::Mode::Answer));
    auto login = manager.Login(LoginMethod::DeviceID);
    ASSERT_TRUE(login.IsCompleted());
    try {
        (void)login.Result();
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), "AuthenticationManager has no login service for method 4");
    }
}

TEST_F(AuthenticationManagerTest, TheRegisteredServiceAnswersAndAFailingOneGivesAFailure) {
    auto answering = std::make_shared<ScriptedLoginService>(ScriptedLoginService::Mode::Answer);
    auto failing = std::make_shared<ScriptedLoginService>(ScriptedLoginService::Mode::Fail);
    manager.RegisterLoginService(LoginMethod::DeviceID, answering);
    manager.RegisterLoginService(LoginMethod::SocialApple, failing);

    auto ok = manager.Login(LoginMethod::DeviceID);
    ASSERT_TRUE(ok.IsCompleted());
    EXPECT_TRUE(ok.Result().Success);
    EXPECT_EQ(ok.Result().WalletAddress, "0xabc");

    auto failed = manager.Login(LoginMethod::SocialApple);
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_FALSE(failed.Result().Success);
    EXPECT_EQ(failing->calls, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "AuthenticationManager Login 1 catch exception provider unavailable"));
}

TEST_F(AuthenticationManagerTest, DisposeCancelsALoginUnderWayAndForgetsTheServices) {
    manager.RegisterLoginService(LoginMethod::WalletConnect, std::make_shared<ScriptedLoginService>(
                                                                 ScriptedLoginService::Mode::WaitForCancel));
    auto pending = manager.Login(LoginMethod::WalletConnect);
    runtime.Step(0.02f);
    ASSERT_FALSE(pending.IsCompleted());
    manager.Dispose();
    runtime.Step(0.02f);
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_THROW(pending.Result(), Tasks::OperationCanceledException);
    EXPECT_FALSE(manager.HasLoginService(LoginMethod::WalletConnect));
}

}  // namespace
}  // namespace MetaTests
