// The application root with the real start-up (assets manager, game-server interface over HTTPS, wallet
// and authentication services, localization) against the loopback server double, run frame by frame into the
// login. The analytics, log and image services are doubles.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Core/App.h"
#include "Core/AppFlow/AppFlow.h"
#include "Core/AppFlow/AppInitState.h"
#include "Core/AppFlow/StartScene.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/Ref.h"
#include "Engine/SystemInfo.h"
#include "Engine/UI/Localize.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Meta/Authentication/AuthenticationManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/TlsSettings.h"
#include "Services/Wallets/WalletManager.h"
#include "Support/TempDir.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {
namespace {

constexpr const char* RedirectPath = "/Version/GetServerRedirect";
constexpr const char* Login = "Core.AppFlow.LoginState";
constexpr const char* Gameplay = "Core.AppFlow.GameplayState";
constexpr const char* Device = "0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d";

class AppFlowRunTest : public AppRunFixture {
protected:
    int LogCount(const std::string& line) const {
        const auto lines = log->Lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    bool RunUntilLogin(int limit = 1500) {
        for (int i = 0; i < limit && CurrentState() != Login; ++i) Frame();
        return CurrentState() == Login;
    }
    std::vector<std::string> Fired(const std::string& event) const {
        std::vector<std::string> lines;
        for (const auto& line : *events)
            if (line.rfind("fire " + event + " ", 0) == 0 || line == "fire " + event) lines.push_back(line);
        return lines;
    }

    std::vector<std::string> LoginSteps() const {
        std::vector<std::string> steps;
        for (const auto& event : *events)
            if (event.rfind("fire login_step", 0) == 0)
                steps.push_back(event.substr(std::string("fire login_step login_step=").size()));
        return steps;
    }
};

TEST_F(AppFlowRunTest, TheStartUpRunsAgainstTheServerIntoTheLogin) {
    struct Case {
        const char* name;
        int buildNumber;
        bool redirectToConfiguredHost;
        bool failingQuery;
        int redirectRequests;
        int hostRaces;  // the start-up's and the one after an applied override
        const char* logLine;
    };
    const std::vector<Case> cases{
        {"test build without redirect", 3, false, false, 1, 1,
         "[OVERRIDING HOST] There is no hosts to override. Ignore"},
        {"production build", Core::Data::BuildData::ProductionBuildNumber, false, false, 0, 1,
         "[OVERRIDING HOST] No need to override host. Ignore"},
        {"redirect to the configured host", 3, true, false, 1, 2,
         "FlowState Core.AppFlow.LoginState OnEnter"},
        // Each query makes the handler's five attempts.
        {"redirect query always failing", 3, false, true,
         5 * Core::AppFlow::AppInitState::MaxHostOverrideQueries, 1,
         "[OVERRIDING HOST] Host override query failed 4 times. Keep the default host"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StopApp();
        if (c.redirectToConfiguredHost) server.SetRedirect("https://" + server.Address(), "qa");
        if (c.failingQuery) server.AddHttpFault({RedirectPath, "", 500});
        const int redirectsBefore = server.HttpRequestCount(RedirectPath);
        StartApp(c.buildNumber);

        ASSERT_TRUE(RunUntilLogin());
        EXPECT_EQ(server.HttpRequestCount(RedirectPath) - redirectsBefore, c.redirectRequests);
        EXPECT_EQ(LogCount("WebRequestHandler SelectFastestHost"), c.hostRaces);
        EXPECT_TRUE(log->Contains(c.logLine));
        EXPECT_FALSE(log->Contains("It's not a production environment"));
        EXPECT_FALSE(log->Contains("AppInitState SetupAsync catch exception"));
        EXPECT_EQ(LoginSteps(),
                  (std::vector<std::string>{"app launch", "fastest host", "host override", "login started"}));
        for (const char* state : {"AppInitState", "LoginState"})
            EXPECT_TRUE(log->Contains(std::string("FlowState Core.AppFlow.") + state + " OnEnter"));
        EXPECT_NE(dynamic_cast<Meta::NetworkManager::GameNetworkManager*>(Core::App::NetworkManager().get()),
                  nullptr);
        // It stays in the login, waiting for it, until asked to stop.
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_EQ(CurrentState(), Login);
    }
}

// The whole client against the double, the player's guest choices answered by the guest player: a first
// start with an empty save makes a device-id account and its progress and reaches gameplay; a second start
// with the same save continues with that account and makes nothing new.
TEST_F(AppFlowRunTest, TheFirstStartPlaysAsGuestIntoGameplayAndTheSecondContinuesTheSavedAccount) {
    Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
    server.SetConfigRoot(TestServer::SignInConfigRoot());
    TestServer::AnswerSignInCalls(server);
    TestServer::AnswerLocationCalls(server);
    struct Start {
        const char* name;
        std::vector<std::string> pressed;
        bool guestQuestion;
        int progressCreations;
    };
    const std::vector<Start> starts{
        {"first start", {"StartPanel NoButton", "GenericDialog NoButton"}, true, 1},
        {"second start", {"ContinueButton"}, false, 1},
    };
    std::string account;
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        StopApp();
        StartApp(3, true);
        auto* player =
            Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
        Engine::Ref<Meta::AccountManager::GuestPlayer> guest(player);
        ASSERT_TRUE(RunUntil(Gameplay, 3000)) << "stopped in " << CurrentState() << "\n"
                                              << testing::PrintToString(log->Lines(Engine::LogType::Error));
        // The play session starts and its flow makes its first arrival (a new player's story location).
        for (int i = 0; i < 1500 && !log->Contains("LocationTransitionedAsync "); ++i) Frame();
        EXPECT_TRUE(log->Contains("LocationTransitionedAsync "))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));

        std::vector<std::string> pressed;
        for (const auto& line : log->Lines())
            if (line.rfind("GuestPlayer presses ", 0) == 0) pressed.push_back(line.substr(20));
        EXPECT_EQ(pressed, start.pressed);
        const std::string states = "FlowState Meta.AccountManager.UIFlow.States.";
        EXPECT_TRUE(log->Contains(states + "IntroState OnEnter"));
        EXPECT_EQ(log->Contains(states + "GuestLoginState OnEnter"), start.guestQuestion);
        EXPECT_TRUE(log->Contains(states + "AccountInfoState OnEnter"));
        EXPECT_EQ(server.HttpRequestCount("/version/androidmin"),
                  static_cast<int>(&start - starts.data()) + 1);

        // One device account for the run, and its progress made once.
        const auto address = server.DeviceAccount(Device);
        ASSERT_TRUE(address.has_value());
        if (account.empty()) account = *address;
        EXPECT_EQ(*address, account);
        EXPECT_EQ(Meta::AccountManager::AccountPrefsManager::WalletAddress().value_or(""), account);
        int creations = 0;
        for (const auto& call : server.ProgressCalls())
            creations += call.rfind("CreateNewProgressCommand", 0) == 0 ? 1 : 0;
        EXPECT_EQ(creations, start.progressCreations);

        const auto completed = Fired("login_completed");
        ASSERT_EQ(completed.size(), 1u) << testing::PrintToString(*events);
        EXPECT_NE(completed[0].find(" lang=English"), std::string::npos) << completed[0];
        EXPECT_NE(completed[0].find(" system=Linux"), std::string::npos) << completed[0];
        const auto steps = LoginSteps();
        for (const char* step : {"login started", "intro started", "start screen started",
                                 "account info started", "account info completed", "start screen completed"})
            EXPECT_NE(std::find(steps.begin(), steps.end(), step), steps.end()) << step;
        // Nothing failed but what the saves and the guest's secrets report on their own: the saves loaded
        // again in the same process, and the guest account, which has no secret to decrypt; and the local
        // progress's look at the later story locations, which the checked-in world does not have; and a
        // refused refresh token on the second start.
        for (const auto& line : log->Lines(Engine::LogType::Error)) {
            EXPECT_TRUE(line == "[AccountPrefsManager Initialize] but not Deinitialized" ||
                        line == "[SavingManager Initialize] but not Deinitialized" ||
                        line == "TryDecryptFromPin empty encriptedString!" ||
                        line.rfind("Could not find location config", 0) == 0 ||
                        // Seen under a loaded machine: the second start's refresh token is refused; the
                        // client signs in again and the run goes on.
                        line.rfind("OnWebRequestCatchError NotAuthorized", 0) == 0)
                << line;
        }
        // The story location's single scene load may have taken the guest player's object already.
        if (auto* alive = guest.Get()) Engine::Object::Destroy(alive->GetGameObject());
    }
}

// The start panel's labels in the language of the start: on a first run the device's language when it is
// offered, else the first offered one, and that choice is stored; a stored choice holds on the next start.
TEST_F(AppFlowRunTest, TheStartPanelShowsItsTextsInTheDeviceOrTheStoredLanguage) {
    using Engine::SystemLanguage;
    using Meta::AccountManager::AccountPrefsManager;
    struct Case {
        const char* name;
        SystemLanguage device;
        const char* stored;
        const char* shown;
    };
    const std::vector<Case> cases{
        {"first run on an English device", SystemLanguage::English, "", "English"},
        {"first run on a Russian device", SystemLanguage::Russian, "", "Russian"},
        {"first run on a device whose language is not offered", SystemLanguage::Japanese, "", "English"},
        {"a stored choice on an English device", SystemLanguage::English, "Russian", "Russian"},
    };
    server.SetConfigRoot(TestServer::SignInConfigRoot());
    TestServer::AnswerSignInCalls(server);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StopApp();
        Engine::SystemInfo::SetLanguage(c.device);
        AccountPrefsManager::SetPreferredLanguage(c.stored);
        StartApp(3, true);
        ASSERT_TRUE(RunUntilLogin());
        // The labels with a term of the checked-in sources, once the start panel shows some.
        std::vector<Engine::Localize*> labels;
        ASSERT_TRUE(FramesUntil(
            [&] {
                labels.clear();
                for (auto* label : Engine::Object::FindObjectsOfType<Engine::Localize>())
                    if (Engine::LocalizationManager::GetTranslation(label->Term(), true, 0,
                                                                    std::string("English")))
                        labels.push_back(label);
                return !labels.empty();
            },
            500))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        EXPECT_EQ(Core::App::LocalizationService()->Language(), c.shown);
        EXPECT_EQ(AccountPrefsManager::PreferredLanguage(), c.shown);
        for (auto* label : labels) {
            const auto text =
                Engine::LocalizationManager::GetTranslation(label->Term(), true, 0, std::string(c.shown));
            ASSERT_TRUE(text.has_value()) << label->Term();
            if (text->find("{[") != std::string::npos) continue;  // filled in by its screen
            EXPECT_EQ(label->ShownText(), *text) << label->Term();
            EXPECT_NE(label->ShownText(), label->Term());
        }
    }
}

}  // namespace
}  // namespace IntegrationTests
