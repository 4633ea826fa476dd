// The facade's own calls against the loopback server: device settings, the push token by the notification
// setting, and the developer and temporary calls, each under its own command name with the given values.

#include <functional>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Settings/SettingsManager.h"
#include "Integration/FacadeFixture.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace IntegrationTests {
namespace {

namespace Commands = Network::RpcCommands;
using Meta::NetworkManager::GameNetworkManager;
using DeveloperCallTest = FacadeFixture;

// Sends facade calls to a server that records them, then compares the recorded command names and
// decoded requests with the values passed in. Every test registers its answers with OnCall before
// ConnectFacade, waits for its tasks, and only then reads server.Calls(). That list is compared by
// size and position, so the order of the calls matters and connecting must add no entry of its
// own. A DeveloperCall row ties a command name to the call that sends it and the check that
// decodes it, which lets one loop serve all the rows.
struct DeveloperCall {
    std::string wireName;
    // Takes the facade as a parameter because the table is built before ConnectFacade; the loop
    // dereferences the facade only when a row runs.
    std::function<Tasks::Task<void>(GameNetworkManager&)> call;
    std::function<void(const TestServer::CallInfo&)> check;
};

TEST_F(DeveloperCallTest, EachCallReachesTheServerWithItsValues) {
#if RV_DEVELOPER_COMMANDS
    GameShared::User::Data::AdWatchedData ad;
    ad.UserId = "mediation-user";
    ad.AdId = "rewarded-1";
#endif
    // The row count depends on the build: four with developer commands, two without. The loops
    // therefore go by cases.size().
    const std::vector<DeveloperCall> cases = {
#if RV_DEVELOPER_COMMANDS
        {"CheatSetCurrencyCommand", [](GameNetworkManager& f) { return f.SetCurrency("blood", 4000000000u); },
         [](const TestServer::CallInfo& call) {
             const auto request = TestServer::RequestOf<Commands::CheatSetCurrencyCommand::Request>(call);
             EXPECT_EQ(request.CurrencyId, "blood");
             // 4000000000 is above 2147483647, the largest signed 32-bit value, so a signed 32-bit
             // step on the way would change the amount and fail here.
             EXPECT_EQ(request.Amount, 4000000000u);
         }},
#endif
        {"TempSetHealthCommand", [](GameNetworkManager& f) { return f.Temp_SetHealth(35); },
         [](const TestServer::CallInfo& call) {
             EXPECT_EQ(TestServer::RequestOf<Commands::TempSetHealthCommand::Request>(call).Health, 35u);
         }},
        {"TempSetMaxHealthCommand", [](GameNetworkManager& f) { return f.Temp_SetMaxHealth(120); },
         [](const TestServer::CallInfo& call) {
             EXPECT_EQ(TestServer::RequestOf<Commands::TempSetMaxHealthCommand::Request>(call).MaxHealth,
                       120u);
         }},
#if RV_DEVELOPER_COMMANDS
        {"CheatAdWatchedCommand", [ad](GameNetworkManager& f) { return f.CheatWatchAd(ad); },
         [](const TestServer::CallInfo& call) {
             const auto request = TestServer::RequestOf<Commands::CheatAdWatchedCommand::Request>(call);
             EXPECT_EQ(request.AdWatchedData.UserId, "mediation-user");
             EXPECT_EQ(request.AdWatchedData.AdId, "rewarded-1");
         }},
#endif
    };
    for (const DeveloperCall& c : cases)
        server.OnCall(c.wireName, [](const TestServer::CallInfo&) {
            return TestServer::Reply(GameShared::EmptyResponse{});
        });
    ConnectFacade();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Names the row in each failure message, including failures raised inside its check.
        SCOPED_TRACE(cases[i].wireName);
        auto task = cases[i].call(*facade);
        ASSERT_TRUE(Done(task));
        EXPECT_FALSE(task.IsFaulted());
        const auto calls = server.Calls();
        // Row i must add exactly one call: after the third row (i = 2) the list holds three. A
        // repeated or extra call stops the test here, and the check also guards the indexing by i
        // below.
        ASSERT_EQ(calls.size(), i + 1);
        EXPECT_EQ(calls[i].CommandName, cases[i].wireName);
        cases[i].check(calls[i]);
    }
}

TEST_F(DeveloperCallTest, DeviceSettingsCarryTheDeviceAndTheLanguageCode) {
    server.OnCall("SetUserDeviceSettingsCommand",
                  [](const TestServer::CallInfo&) { return TestServer::Reply(GameShared::EmptyResponse{}); });
    ConnectFacade();
    auto call = facade->SetUserDeviceSettingsAsync("Polish");
    ASSERT_TRUE(Done(call));
    EXPECT_NO_THROW(call.Result());
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 1u);
    const auto request = TestServer::RequestOf<Commands::SetUserDeviceSettingsCommand::Request>(calls[0]);
    // Compared as integers, so renumbering either enum fails the test even if the names stay the
    // same.
    EXPECT_EQ(static_cast<int>(request.Device), 0);
    EXPECT_EQ(static_cast<int>(request.Language), 13);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                             "NetworkManager Set user device settings device: Android language: Polish"));
}

TEST_F(DeveloperCallTest, WithGameNotificationsOffThePushTokenIsForgottenAndNeverSent) {
    // Both commands get an answer, so a wrong choice still completes and shows up as a wrong
    // command name below.
    for (const char* name : {"SetFirebasePushTokenCommand", "ForgetFirebasePushTokenCommand"})
        server.OnCall(
            name, [](const TestServer::CallInfo&) { return TestServer::Reply(GameShared::EmptyResponse{}); });
    auto settings = std::make_shared<Core::Settings::SettingsManager>();
    Core::App::SetSettingsManager(settings);
    ConnectFacade();

    // The setting is a float, 0 for off and 1 for on. The token is the same in both calls, so only
    // the setting can change which command is sent.
    settings->notificationsGame.value.SetValue(0.0f);
    auto off = facade->UpdatePushTokenAsync("secret-token");
    ASSERT_TRUE(Done(off));
    settings->notificationsGame.value.SetValue(1.0f);
    auto on = facade->UpdatePushTokenAsync("secret-token");
    ASSERT_TRUE(Done(on));
    // Emptied before the checks, so a fatal failure below can't leave this test's settings in the
    // app-wide slot.
    Core::App::SetSettingsManager(nullptr);

    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].CommandName, "ForgetFirebasePushTokenCommand");
    EXPECT_EQ(calls[1].CommandName, "SetFirebasePushTokenCommand");
    EXPECT_EQ(TestServer::RequestOf<Commands::SetFirebasePushTokenCommand::Request>(calls[1]).PushToken,
              "secret-token");
    // The token has to reach the server but must not show up in any log line, whichever way the
    // setting stood.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
}

}  // namespace
}  // namespace IntegrationTests
