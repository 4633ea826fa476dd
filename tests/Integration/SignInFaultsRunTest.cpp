// The whole client against the loopback double while the server is slow or refuses: a sign-in whose
// progress keeps failing, no-data answers of any shape, a failed gameplay start, a refused position, and
// a log-out while the link's restart is still under way. The guest player answers the login screens.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/LocationController.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Saving/SavingManager.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CheckedInConfigRoot.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/User/Rpc/ProgressRequests.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Support/ConfigRootJson.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"
#include "server/ScriptedAnswers.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using TestServer::Answer;
using TestServer::CallInfo;

constexpr const char* Gameplay = "Core.AppFlow.GameplayState";
constexpr const char* Device = "0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e";
constexpr const char* AccountInfoFailed =
    "AccountManager the login flow failed in Meta.AccountManager.UIFlow.States.AccountInfoState";
constexpr const char* IntroEntered = "FlowState Meta.AccountManager.UIFlow.States.IntroState OnEnter";

class SignInFaultsRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        server.SetConfigRoot(TestServer::SignInConfigRoot());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server);
    }
    void TearDown() override {
        GameplayServices::SetStepHook({});
        StopApp();
        CloseLocalSave();
        AppRunFixture::TearDown();
    }

    // As the end of the process leaves it: an earlier run's open local save would be reported by the next.
    static void CloseLocalSave() {
        try {
            Gameplay::Saving::SavingManager::Deinitialize();
        } catch (const std::exception&) {
        }
    }

    void Start() {
        StopApp();
        CloseLocalSave();
        StartApp(3, true);
        guest = Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
        elapsed = 0.0;
    }
    // A frame of 0.05 s of game time, counted.
    void Step() {
        Frame();
        elapsed += 0.05;
    }
    template <class Condition>
    bool StepUntil(Condition condition, int limit = 3000) {
        for (int i = 0; i < limit && !condition(); ++i) Step();
        return condition();
    }
    int LogCount(const std::string& part) const {
        int count = 0;
        for (const auto& line : log->Lines())
            if (line.find(part) != std::string::npos) ++count;
        return count;
    }
    std::vector<CallInfo> CallsOf(const std::string& name) const {
        std::vector<CallInfo> calls;
        for (const auto& call : server.Calls())
            if (call.CommandName == name) calls.push_back(call);
        return calls;
    }
    std::string Errors() const { return testing::PrintToString(log->Lines(Engine::LogType::Error)); }

    UI::UIElements::Popups::MessagePopupView* LoginFailedPopup() const {
        auto ui = Core::App::UIManager();
        if (!ui) return nullptr;
        auto* popup = ui->GetUiElement<UI::UIElements::Popups::MessagePopupView>("LoginFailedPopup", false,
                                                                                 nullptr, -1);
        return popup && popup->IsVisible() && popup->Target() ? popup : nullptr;
    }

    double elapsed = 0.0;
    Engine::Ref<Meta::AccountManager::GuestPlayer> guest;
};

// A progress of the double's own making, for the answers a test scripts by hand.
GameShared::User::Data::PlayerProgressDto MadeProgress() {
    GameShared::User::Data::PlayerProgressDto progress;
    progress.ProgressId = "scripted-progress";
    progress.RivuruvId = 77;
    progress.Level = 1;
    progress.Health = 77;
    progress.MaxHealth = 120;
    progress.LocationsData.Locations.push_back({"location1", false});
    return progress;
}

// The progress keeps failing: each failure ends in the login error popup and a restart, each pause twice
// the one before; once the server answers again, the popup's button signs in at once.
TEST_F(SignInFaultsRunTest, AProgressThatKeepsFailingShowsTheLoginErrorAndRestartsWithGrowingPauses) {
    struct Case {
        const char* name;
        GameShared::RpcErrorCode code;
    };
    const std::vector<Case> cases{
        {"refused", GameShared::RpcErrorCode::UnhandledException},
        // The first not-found makes the progress; the second, after it, is a failure.
        {"not found after its creation", GameShared::RpcErrorCode::ProgressNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto failing = std::make_shared<std::atomic<bool>>(true);
        server.OnCall("GetSelectedProgressCommand", [failing, code = c.code](const CallInfo&) {
            if (*failing) return TestServer::Fail(code, "progress refused");
            GameShared::User::Rpc::GetSelectedProgressResponse response;
            response.Progress = MadeProgress();
            return TestServer::Reply(response);
        });
        Start();

        // Three failures: the restart follows each after 1, 2 and 4 s.
        std::vector<double> failedAt, restartedAt;
        int introsBefore = 0;
        for (int failure = 1; failure <= 3; ++failure) {
            ASSERT_TRUE(StepUntil([&] { return LogCount(AccountInfoFailed) == failure; })) << Errors();
            failedAt.push_back(elapsed);
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, "ProcessAccountAsync catch error"));
            auto* popup = LoginFailedPopup();
            ASSERT_NE(popup, nullptr) << "the login error popup";
            EXPECT_EQ(popup->Target()->Text, "popup/login_failed");
            introsBefore = LogCount(IntroEntered);
            ASSERT_TRUE(StepUntil([&] { return LogCount(IntroEntered) > introsBefore; })) << Errors();
            restartedAt.push_back(elapsed);
        }
        for (std::size_t i = 0; i < failedAt.size(); ++i) {
            const double pause = restartedAt[i] - failedAt[i];
            const double expected = static_cast<double>(1 << i);
            EXPECT_GE(pause, expected - 0.06) << "pause " << i;
            EXPECT_LE(pause, expected + 0.5) << "pause " << i;
        }

        // The fourth failure waits 8 s; the server answers again and the button retries at once.
        ASSERT_TRUE(StepUntil([&] { return LogCount(AccountInfoFailed) == 4; })) << Errors();
        *failing = false;
        auto* popup = LoginFailedPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_FALSE(popup->closeButtons.empty());
        auto* button = popup->closeButtons.front().Get();
        ASSERT_NE(button, nullptr);
        const double pressedAt = elapsed;
        ASSERT_TRUE(button->Press());
        ASSERT_TRUE(StepUntil([&] { return CurrentState() == Gameplay; })) << Errors();
        EXPECT_LT(elapsed - pressedAt, 4.0) << "not after the 8 s pause";
        EXPECT_EQ(LogCount(AccountInfoFailed), 4);
    }
}

// A no-data command answered with any value but nil is read once and the sign-in goes on; a nil answer
// fails the sign-in at once (no resend of an applied call), into the login error popup.
TEST_F(SignInFaultsRunTest, ANoDataAnswerOfAnyShapeIsReadOnceAndANilOneEndsInTheLoginErrorPopup) {
    struct Case {
        const char* name;
        TestServer::Bytes body;
        bool signsIn;
    };
    const std::vector<Case> cases{
        // The reader's whole table of value kinds is the frames' unit test; here one kind in the client.
        {"a map holding an extension", {0x81, 0x01, 0xd6, 0x05, 0x01, 0x02, 0x03, 0x04}, true},
        {"nil", {0xc0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.OnCall("SetUserDeviceSettingsCommand", [body = c.body](const CallInfo&) {
            Answer answer;
            answer.Body = body;
            return answer;
        });
        const auto before = CallsOf("SetUserDeviceSettingsCommand").size();
        Start();
        if (c.signsIn) {
            ASSERT_TRUE(StepUntil([&] { return log->Contains("AccountInfoState CompleteFlow"); }))
                << Errors();
        } else {
            ASSERT_TRUE(StepUntil([&] { return LogCount(AccountInfoFailed) == 1; })) << Errors();
            EXPECT_NE(LoginFailedPopup(), nullptr);
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, "typecode is null"));
        }
        for (int i = 0; i < 10; ++i) Step();
        EXPECT_EQ(CallsOf("SetUserDeviceSettingsCommand").size(), before + 1) << "sent once";
    }
}

// A gameplay start that fails closes the local save it opened, so the start after the login's restart
// opens it without the report of a save left open.
TEST_F(SignInFaultsRunTest, AFailedGameplayStartClosesItsLocalSaveAndTheNextStartOpensItCleanly) {
    auto starts = std::make_shared<int>(0);
    GameplayServices::SetStepHook([starts](int step) -> Tasks::Task<void> {
        if (step == 1) ++*starts;
        if (step == 30 && *starts == 1) throw std::runtime_error("the first start broke");
        co_return;
    });
    Start();
    ASSERT_TRUE(StepUntil([&] { return log->Contains("catch exception the first start broke"); }))
        << Errors();
    ASSERT_TRUE(StepUntil([&] { return *starts == 2 && log->Contains("LocationTransitionedAsync "); }))
        << Errors();
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "[SavingManager Initialize] but not Deinitialized"))
        << Errors();
}

// In the story location the server refuses the player's position: the refusal is logged, nothing goes
// unobserved, and the next move is sent again. The location's progress was asked for compressed.
TEST_F(SignInFaultsRunTest, ARefusedPositionIsLoggedAndTheNextMoveIsSentAgain) {
    // The checked-in configuration root, whose story location the client builds.
    server.SetConfigRoot(CheckedInConfigRoot());
    auto refuse = std::make_shared<std::atomic<bool>>(true);
    server.OnCall("SetLocationPlayerPositionCommand", [refuse](const CallInfo&) {
        if (*refuse) return TestServer::Fail(GameShared::RpcErrorCode::NotAllowed, "position refused");
        return TestServer::Reply(GameShared::EmptyResponse{});
    });
    Start();
    ASSERT_TRUE(StepUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
        << Errors();
    auto manager = GameplayServices::LocationManager();
    ASSERT_TRUE(StepUntil([&] { return manager->UiFlow() && manager->UiFlow()->IsInMainLoop(); }, 400));
    const auto progressCalls = CallsOf("GetLocationProgressCommand");
    ASSERT_FALSE(progressCalls.empty());
    for (const auto& call : progressCalls) EXPECT_TRUE(call.UseCompression);

    auto* actor = GameplayServices::ActorManager()->GetPlayerActor();
    ASSERT_NE(actor, nullptr);
    auto* body = actor->ActorObject()->GetTransform();
    const auto start = body->Position();
    const auto sends = [&] { return CallsOf("SetLocationPlayerPositionCommand").size(); };

    // The controller's periodic send, as the frame loop runs it.
    const auto before = sends();
    body->SetPosition({start.x + 10.0f, start.y, start.z});
    ASSERT_TRUE(StepUntil([&] { return sends() > before; }, 400)) << Errors();
    ASSERT_TRUE(StepUntil(
        [&] {
            return log->Contains(Engine::LogType::Warning,
                                 "LocationController SetLocationPlayerPosition refused: ");
        },
        100));
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_FALSE(log->Contains("Unobserved task exception")) << Errors();

    const int refusals = LogCount("LocationController SetLocationPlayerPosition refused: ");
    *refuse = false;
    const auto refusedSends = sends();
    body->SetPosition({start.x + 20.0f, start.y, start.z});
    ASSERT_TRUE(StepUntil([&] { return sends() > refusedSends; }, 400)) << Errors();
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(LogCount("LocationController SetLocationPlayerPosition refused: "), refusals);
    EXPECT_FALSE(log->Contains("Unobserved task exception"));
}

// The sign-in renews its tokens on a slow server while the old link drops: the link's restart cancels the
// sign-in's own authorisation and brings the link up itself, and the sign-in waits for it instead of
// giving up on a link that is not ready yet.
TEST_F(SignInFaultsRunTest, ASignInWhoseAuthorisationARestartOfTheLinkTakesOverWaitsForTheLink) {
    auto failing = std::make_shared<std::atomic<bool>>(true);
    server.OnCall("GetSelectedProgressCommand", [failing](const CallInfo&) {
        if (*failing)
            return TestServer::Fail(GameShared::RpcErrorCode::UnhandledException, "progress refused");
        GameShared::User::Rpc::GetSelectedProgressResponse response;
        response.Progress = MadeProgress();
        return TestServer::Reply(response);
    });
    Start();
    // A first sign-in leaves an authorised link behind its failure; the login restarts in 1 s.
    ASSERT_TRUE(StepUntil([&] { return LogCount(AccountInfoFailed) == 1; })) << Errors();
    *failing = false;
    // The next sign-in finds no access token: it renews it (slowly) with the link still up.
    Meta::AccountManager::AccountPrefsManager::SetAccessToken(std::nullopt);
    server.AddHttpFault({"/signin/refresh", "", 0, std::chrono::milliseconds(1500), 1});
    constexpr const char* Renewing = "NetworkManager TryAutoAuthorizeAsync AccessToken is empty";
    const int renewals = LogCount(Renewing);
    const int intros = LogCount(IntroEntered);
    ASSERT_TRUE(StepUntil([&] { return LogCount(IntroEntered) > intros; })) << Errors();
    ASSERT_TRUE(StepUntil([&] { return LogCount(Renewing) > renewals; })) << Errors();
    // The restarted login has made its version check; the next one is the link's restart's, and it waits
    // longer than the renewal takes.
    server.AddHttpFault({"/version/androidmin", "", 0, std::chrono::milliseconds(3000), 1});
    const int restarts = LogCount("WebSocketHandler RestartWebSocket");
    server.DropLinks();
    ASSERT_TRUE(StepUntil([&] { return LogCount("WebSocketHandler RestartWebSocket") > restarts; }, 400))
        << Errors();
    ASSERT_TRUE(StepUntil([&] { return CurrentState() == Gameplay; })) << Errors();
    EXPECT_FALSE(log->Contains("AccountInfoState App.NetworkManager.IsReady == false")) << Errors();
    EXPECT_EQ(LogCount(AccountInfoFailed), 1);
}

// The link drops in gameplay and its restart waits on a slow version check; the player logs out meanwhile.
// The signed-out session's restart then authorises nothing: no authorisation of the old session reaches
// the next sign-in.
TEST_F(SignInFaultsRunTest, ALogOutWhileTheLinksRestartIsUnderWayEndsThatRestartBeforeTheNextSignIn) {
    Start();
    ASSERT_TRUE(StepUntil([&] {
        return CurrentState() == Gameplay && log->Contains("LocationTransitionedAsync ");
    })) << Errors();
    const int restartsBefore = LogCount("WebSocketHandler RestartWebSocket");
    server.AddHttpFault({"/version/androidmin", "", 0, std::chrono::milliseconds(1500), 1});
    server.DropLinks();
    ASSERT_TRUE(
        StepUntil([&] { return LogCount("WebSocketHandler RestartWebSocket") > restartsBefore; }, 400))
        << Errors();
    // Nobody answers the next login's screens: whatever authorises from here on is the old session's.
    if (auto* player = guest.Get()) Engine::Object::Destroy(player->GetGameObject());
    const auto authorizationsBefore = server.Authorizations().size();
    auto account = Core::App::RequireAccountManager();
    account->ReturnToLogin(false).Forget();
    const int authorizingBefore = LogCount("NetworkManager TryAuthorizeAsync");
    // The restart resumes once its slow version check is answered (wall time on the server's side).
    const bool ended = StepUntil([&] {
        return log->Contains("WebSocketHandler RestartWebSocket the session ended, no authorisation");
    });
    // The server's lateness is wall time: a while for anything that would still come.
    for (int i = 0; i < 200; ++i) Step();
    EXPECT_EQ(server.Authorizations().size(), authorizationsBefore) << "the old session authorised again";
    EXPECT_EQ(LogCount("NetworkManager TryAuthorizeAsync"), authorizingBefore);
    EXPECT_FALSE(log->Contains("NetworkManager TryAutoAuthorizeAsync cleared"));
    EXPECT_TRUE(ended) << Errors();
}

// An old guest account (saved by an earlier version) moves to a device-id account with a new wallet during
// the sign-in; its local save moves with it once gameplay opens the save, so the player goes on from it.
TEST_F(SignInFaultsRunTest, AnOldGuestsLocalSaveMovesWithTheSignInsMigrationToTheNewWallet) {
    namespace Commands = Network::RpcCommands;
    using Gameplay::Saving::SavingManager;
    using Meta::AccountManager::AccountPrefsManager;
    Start();
    ASSERT_TRUE(StepUntil([&] {
        return CurrentState() == Gameplay && log->Contains("LocationTransitionedAsync ");
    })) << Errors();
    const std::string oldAddress = AccountPrefsManager::WalletAddress().value_or("");
    ASSERT_FALSE(oldAddress.empty());
    // The account as an earlier version kept it, and a save of its own that the player built up.
    AccountPrefsManager::SetIsGuestAccount(true);
    AccountPrefsManager::SetLoginMethod(Meta::AccountManager::LoginMethod::None);
    GameplayServices::PlayerInfo()->RateUsShownCounter.SetValue(7);
    SavingManager::SavePlayerData();
    ASSERT_NE(SavingManager::DataByGuid(oldAddress), nullptr);

    const std::string newAddress = "0x5151515151515151515151515151515151515151";
    server.OnCall("LinkDeviceIdCommand", [](const CallInfo&) {
        return TestServer::Reply(Commands::LinkDeviceIdCommand::Response{});
    });
    server.OnCall("TransferProgressCommand", [newAddress](const CallInfo&) {
        Commands::TransferProgressCommand::Response answer;
        answer.NewWalletAddress = newAddress;
        return TestServer::Reply(answer);
    });
    server.SetAnswerAddress(newAddress);
    Start();
    ASSERT_TRUE(StepUntil([&] { return log->Contains("AccountInfoState InternalGuestMigration done"); }))
        << Errors();
    ASSERT_TRUE(StepUntil([&] {
        return CurrentState() == Gameplay && log->Contains("LocationTransitionedAsync ");
    })) << Errors();
    EXPECT_EQ(AccountPrefsManager::WalletAddress().value_or(""), newAddress);
    EXPECT_TRUE(log->Contains("[SavingManager Initialize] the local save of " + oldAddress + " moved to " +
                              newAddress));
    EXPECT_EQ(SavingManager::DataByGuid(oldAddress), nullptr);
    ASSERT_NE(SavingManager::DataByGuid(newAddress), nullptr);
    EXPECT_EQ(GameplayServices::PlayerInfo()->RateUsShownCounter.Value(), 7) << "the old save goes on";
    server.SetAnswerAddress(std::nullopt);
}

}  // namespace
}  // namespace IntegrationTests
