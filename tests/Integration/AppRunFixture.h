#pragma once

// The whole client against the loopback server double: the start scene's application root with the real
// start-up (assets manager, game-server interface over HTTPS, wallet and authentication services, the
// localization service over the checked-in sources on an English device), run frame by frame. The
// analytics, log and image services are doubles.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Core/App.h"
#include "Core/AppFlow/AppFlow.h"
#include "Core/AppFlow/StartScene.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Application.h"
#include "Engine/AssetData.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/SystemInfo.h"
#include "Engine/UI/Button.h"
#include "Gameplay/GameplayFlow/GameFlow.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/GameplayModuleConfig.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/LocationWorld/Dev/LocationPlayer.h"
#include "Integration/CheckedInConfigRoot.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Meta/Authentication/AuthenticationManager.h"
#include "Meta/ImageManager/ImageManager.h"
#include "Meta/ImageManager/ImageUploadSettings.h"
#include "Meta/NetworkManager/TlsSettings.h"
#include "Services/Localization/L2Service/L2LocalizationService.h"
#include "Services/Wallets/WalletManager.h"
#include "Support/TempDir.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {

class AppRunFixture : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Loaded prefabs of an earlier test's engine are gone with it.
        Engine::Addressables::AddressableAssets::Reset();
        server.Start();
        Engine::Clock::SetUtcNow(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 55)));
        Meta::NetworkManager::TlsSettings::SetCaFile(server.CaFile());
        // The credential store and the device id live in the run's own folder, so runs can go side by side.
        Engine::Application::SetPersistentDataPath(dir.String());
        Engine::PlayerPrefs::SetFilePath((dir.Path() / "prefs.sqlite").string());
        rows = std::make_unique<CoreTests::AppServiceRows>(events);
        Meta::ServicesFactory::SetConstructed<Services::Wallets::IWalletManager,
                                              Services::Wallets::WalletManager>(
            &Meta::ServicesFactory::MakeAppWalletManager);
        Meta::ServicesFactory::SetInitializedSync<Meta::Authentication::IAuthenticationManager,
                                                  Meta::Authentication::AuthenticationManager>();
        Meta::ServicesFactory::SetInitializeStarted<Services::Localization::ILocalizationService,
                                                    Services::Localization::L2LocalizationService>();
        Engine::AssetData::SetRoot({});
        Engine::LocalizationManager::Reset();
        Engine::SystemInfo::SetLanguage(Engine::SystemLanguage::English);
        Core::App::SetManagerMakers({});
        Core::AppFlow::AppFlow::Register();
    }

    void TearDown() override {
        StopApp();
        rows.reset();
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::SetFilePath("");
        Engine::Application::SetPersistentDataPath({});
        Meta::NetworkManager::TlsSettings::SetCaFile({});
        Engine::Clock::UseSystemClock();
        Engine::LocalizationManager::Reset();
        Engine::SystemInfo::Reset();
        server.Stop();
        EngineFixture::TearDown();
        Engine::Addressables::AddressableAssets::Reset();
    }

    // Destroys the start scene's App (which tears its managers down) and forgets the app-wide state, the
    // journal and the log lines, for the next run in the same test.
    void StopApp() {
        if (app) {
            Engine::Object::Destroy(app->GetGameObject());
            for (int i = 0; i < 5; ++i) Frame();
            app = nullptr;
        }
        ResetAppState();
        // Each start chooses its language afresh, as a new process does.
        Engine::LocalizationManager::Reset();
        Core::AppFlow::AppFlow::Register();
        events->clear();
        log = std::make_unique<Engine::CapturingLogSink>();
        server.SetRedirect(std::nullopt);
        server.ClearHttpFaults();
    }

    // The start scene of the client with a test build number (and the checked-in login flow when asked).
    void StartApp(int buildNumber, bool withLoginFlow = false) {
        Engine::Application::SetBuildNumber(buildNumber);
        auto account = std::make_shared<Meta::AccountManager::AccountModuleConfig>();
        auto config = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        if (withLoginFlow) {
            // The checked-in modules: the login flow's definition and the screens it shows.
            config = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault();
            if (adjustModules) adjustModules(*config);
            account = config->GetConfigOfType<Meta::AccountManager::AccountModuleConfig>();
        } else {
            config->SetModuleConfigs(
                {account, std::make_shared<Gameplay::GameplayFlow::GameplayModuleConfig>()});
        }
        account->currentConfig = Meta::NetworkManager::NetworkConfig{server.Address(), {}};
        Core::Data::BuildData build;
        build.buildNumber = buildNumber;
        config->SetBuildData(build);

        app = Core::AppFlow::BuildStartScene(config);
    }

    void Frame(double dt = 0.05) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Engine::Clock::AdvanceBy(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(dt)));
        runtime->Step(static_cast<float>(dt));
    }

    std::string CurrentState() const {
        if (!app || !app->AppFlow() || !app->AppFlow()->CurrentState()) return "none";
        return app->AppFlow()->CurrentState()->FullName();
    }

    // Frames until the condition holds, at most limit of them; whether it holds.
    template <class Condition>
    bool FramesUntil(Condition condition, int limit = 3000) {
        for (int i = 0; i < limit && !condition(); ++i) Frame();
        return condition();
    }

    // Frames until the client plays in the location: arrived, its screen flow in the main loop and the
    // controls in the player's hands (the loading screens gone).
    void PlayIn(const std::string& locationId) {
        // "LocationTransitionedAsync <from> => <to>"; the log holds no earlier arrival there.
        ASSERT_TRUE(FramesUntil([&] { return log->Contains(" => " + locationId); }))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        auto manager = Gameplay::GameplayFlow::GameplayServices::LocationManager();
        ASSERT_TRUE(FramesUntil([&] { return manager->UiFlow() && manager->UiFlow()->IsInMainLoop(); }, 200));
        ASSERT_TRUE(FramesUntil([&] { return !Core::App::UIManager()->IsInputBlockedByUI(); }, 400));
    }

    // The error lines but the one a first guest sign-in always writes: its PIN check finds no stored wallet
    // secrets.
    std::vector<std::string> UnexpectedErrors() const {
        std::vector<std::string> errors;
        for (const auto& line : log->Lines(Engine::LogType::Error))
            if (line != "TryDecryptFromPin empty encriptedString!") errors.push_back(line);
        return errors;
    }

    // Frames until the task has completed (failing the test, with the error lines, when it does not).
    template <class T>
    void Await(Tasks::Task<T>& task) {
        ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
    }

    // The game flow's trip to the lobby, awaited; it succeeded.
    void TripToTheLobby() {
        using Gameplay::GameplayFlow::GameFlow;
        auto flow = std::dynamic_pointer_cast<GameFlow>(
            Gameplay::GameplayFlow::GameplayServices::Instance()->GameFlow());
        ASSERT_NE(flow, nullptr);
        auto trip = flow->TryMoveToLocationAsync("", std::nullopt, GameFlow::DefaultLoadingLocalizationKey);
        Await(trip);
        ASSERT_TRUE(trip.Result());
    }
    // A new guest's way into the lobby: frames until it arrived in the first location, a few more for its
    // set-up, then the trip to the lobby.
    void TravelFromTheFirstLocationToTheLobby() {
        ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        for (int i = 0; i < 10; ++i) Frame();
        TripToTheLobby();
    }

    // A tap once the button is live (shown and listened to).
    void Tap(Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(FramesUntil(
            [&] {
                return button->GetGameObject()->ActiveInHierarchy() && button->OnClick().ListenerCount() > 0;
            },
            100));
        ASSERT_TRUE(button->Press());
    }

    // The screen manager's element of that id when it is shown; nullptr otherwise.
    template <class View>
    View* Shown(const char* id) {
        auto* view = Core::App::UIManager()->GetUiElement<View>(id, false, nullptr, -1);
        return view && view->IsVisible() ? view : nullptr;
    }

    // The client's own image service instead of the double, which cannot capture: its portraits and cards
    // are taken on the shipped photo screens and uploaded signed with the client's setting.
    void UseTheClientsImageService() {
        server.SetImageSigningSecret(Meta::ImageManager::ImageUploadSettings::SigningSecret());
        Meta::ServicesFactory::SetConstructed<Meta::ImageManager::IImageManager,
                                              Meta::ImageManager::ImageManager>();
    }

    // The client of a new device, served the checked-in configuration root, the sign-in and the location
    // calls (the player at playerPosition), started with the login flow and a guest player.
    void StartAsGuest(const char* device, std::optional<GameShared::Config::SharedVector3> playerPosition) {
        Engine::SystemInfo::SetDeviceUniqueIdentifier(device);
        server.SetConfigRoot(CheckedInConfigRoot());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, playerPosition);
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }

    // A (re)start of the client as guest with the location player of the test tooling, which lives on across
    // the scenes; it plays at once when active, else once the test activates it.
    Gameplay::Location::Dev::LocationPlayer* StartWithLocationPlayer(bool active) {
        StopApp();
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
        auto* object = Engine::GameObject::Create("LocationPlayer");
        object->SetActive(active);
        auto* player = object->AddComponent<Gameplay::Location::Dev::LocationPlayer>();
        Engine::Object::DontDestroyOnLoad(object);
        return player;
    }

    bool RunUntil(const char* state, int limit) {
        for (int i = 0; i < limit && CurrentState() != state; ++i) Frame();
        return CurrentState() == state;
    }
    TestServer::LoopbackServer server;
    TestSupport::TempDir dir;
    // Changes a test makes to the checked-in modules of each start with the login flow.
    std::function<void(Core::Data::GlobalConfig::GlobalConfig&)> adjustModules;
    CoreTests::EventLog events = CoreTests::MakeEventLog();
    std::unique_ptr<CoreTests::AppServiceRows> rows;
    Core::App* app = nullptr;
};

}  // namespace IntegrationTests
