/*
 * Builds a scene and service doubles around the real application flow, so that tests can step
 * frames and compare what the start-up did. The doubles and the journaling managers share one
 * journal, events, so its order shows how steps of different services follow each other. SetUp
 * first points the stored preferences, the services, the configuration and the manager makers at
 * test versions and then builds the start scene. A test adjusts these before it steps frames with
 * RunUntilState and then reads the journal through From and Count. TearDown takes the gameplay and
 * account statics down before the engine and releases the doubles after it.
 */
#pragma once
// The application root with the six app services as doubles, a start scene (canvas, audio, intro) and a
// global configuration with an account module, running the application flow; the network manager and
// the assets manager of the start-up are doubles that write into the same journal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/AppFlow/AppFlow.h"
#include "Core/AppFlow/AppInitState.h"
#include "Core/AppFlow/StartScene.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/CountingAssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Media/AudioManager.h"
#include "Engine/GameObject.h"
#include "Engine/PlayerPrefs.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Intro/IntroHandler.h"
#include "Support/TempDir.h"
#include "Tasks/Waits.h"

namespace CoreTests {

// Which app-wide managers exist right now, in start-up order.
inline std::string ExistingManagers() {
    std::string text;
    // Names are separated by one space with none in front, so bus and assets give "[bus assets]"
    // and no manager at all gives "[]".
    auto add = [&](bool present, const char* name) {
        if (!present) return;
        if (!text.empty()) text += ' ';
        text += name;
    };
    add(Core::App::MessageBus() != nullptr, "bus");
    add(Core::App::AssetsManager() != nullptr, "assets");
    add(Core::App::ObjectsPool() != nullptr, "pool");
    add(Core::App::SettingsManager() != nullptr, "settings");
    add(Core::App::NotificationsController() != nullptr, "notifications");
    add(Core::App::GraphicsManager() != nullptr, "graphics");
    add(Core::App::UIManager() != nullptr, "ui");
    add(Core::App::PreviewManager() != nullptr, "preview");
    add(Core::App::NetworkManager() != nullptr, "network");
    return "[" + text + "]";
}

// Journals its two steps with the managers that exist at that moment.
class JournalingAudioManager final : public Core::Media::AudioManager {
public:
    void Prepare() override { events->push_back("audio prepare " + ExistingManagers()); }
    Tasks::Task<void> InitializeAsync() override {
        events->push_back("audio init " + ExistingManagers());
        // The two frames leave a gap between the journal entry and the end of the initialisation,
        // in which a test can destroy the App.
        co_await Tasks::NextFrame();
        co_await Tasks::NextFrame();
        SetInitialized();
    }
    EventLog events;
};

// Journals its initialisation (with the managers that exist then) and the events it is given.
class JournalingAnalytics final : public LoggingService<AnalyticsTest::AnalyticManagerDoubleBase> {
public:
    using LoggingService::LoggingService;
    // Finishes without waiting for a frame, so the entry shows the managers at the very moment the
    // analytics start.
    Tasks::Task<void> InitializeAsync(Tasks::CancellationToken) override {
        _events->push_back("analytics init " + ExistingManagers());
        co_return;
    }
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters) override {
        std::string line = "fire " + Services::Analytics::GetEventName(eventId);
        // Parameters follow in the order of the collection, for example "fire login_step
        // login_step=fastest host". An event without parameters is the name alone, as in "fire
        // app_launch".
        for (const auto& [id, value] : parameters)
            line +=
                " " + Services::Analytics::GetParameterName(id) + "=" + Services::Analytics::ValueText(value);
        _events->push_back(line);
    }
};

class AppFlowFixture : public EngineFixture {
protected:
    static constexpr const char* ConfiguredHost = "game.example:443";

    void SetUp() override {
        EngineFixture::SetUp();
        // What the base set-up may have written is dropped, so the journal begins with this
        // fixture's own steps.
        events->clear();
        // Each test keeps its preferences in its own temporary directory, so a language saved by
        // one test can't reach the next.
        Engine::PlayerPrefs::SetFilePath((dir.Path() / "prefs.sqlite").string());
        rows = std::make_unique<AppServiceRows>(events);
        // Set after the rows are made, so that this creation is the one in force for the
        // analytics. The lambda holds its own copy of the journal handle, not the fixture.
        Meta::ServicesFactory::SetCreation<Services::Analytics::IAnalyticManager>(
            [events = events](Tasks::CancellationToken)
                -> Tasks::Task<std::shared_ptr<Services::Analytics::IAnalyticManager>> {
                co_return std::make_shared<JournalingAnalytics>(events, "analytics");
            });

        accountConfig = std::make_shared<Meta::AccountManager::AccountModuleConfig>();
        accountConfig->currentConfig.Ip = ConfiguredHost;
        globalConfig = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        globalConfig->SetModuleConfigs({accountConfig});
        SetBuildNumber(7);

        network = std::make_shared<NetworkManagerDouble>(events, "network");
        assets = std::make_shared<CountingAssetsManager>();
        Core::App::ManagerMakers makers;
        // Evaluated when the App asks for the manager, not here. A test can therefore still set
        // assetsMaker after SetUp, as long as it does so before the start-up reaches the assets
        // manager.
        makers.assetsManager = [this] { return assetsMaker ? assetsMaker() : assets; };
        makers.networkManager = [this] { return network; };
        Core::App::SetManagerMakers(std::move(makers));
        Core::AppFlow::AppFlow::Register();

        app = Core::AppFlow::BuildStartScene(globalConfig);
        audio = Engine::GameObject::Create("Audio")->AddComponent<JournalingAudioManager>();
        // Must come before the App is given the manager, because Prepare and InitializeAsync both
        // write through this handle.
        audio->events = events;
        app->SetAudioManager(audio);
        introHandler = Engine::Object::FindObjectOfType<Meta::AccountManager::IntroHandler>(true);
    }

    void TearDown() override {
        // These statics outlive a single test, so they are cleared here. The progress source goes
        // too, since a derived fixture may have installed a lambda that writes into this test's
        // journal.
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        Meta::AccountManager::AccountPrefsManager::SetProgressSource(nullptr);
        Meta::AccountManager::AccountPrefsManager::Deinitialize();
        EngineFixture::TearDown();
        // The fixture holds on to the doubles until the base teardown is through, so they outlast
        // what it takes down.
        rows.reset();
        network.reset();
        assets.reset();
        // The store is closed before its path is reset and before dir, a member, is destroyed
        // after TearDown.
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::SetFilePath("");
    }

    // Needs globalConfig, and replaces the whole build data: fields other than the number return
    // to their defaults.
    void SetBuildNumber(int number) {
        Core::Data::BuildData data;
        data.buildNumber = number;
        globalConfig->SetBuildData(data);
    }

    // Gives "none" both before the App has a flow and while the flow has no current state, so
    // RunUntilState simply keeps stepping through these phases.
    std::string CurrentState() const {
        const auto& flow = app->AppFlow();
        if (!flow || !flow->CurrentState()) return "none";
        return flow->CurrentState()->FullName();
    }

    // Steps frames until the flow is in the state (full name) or the limit is reached.
    bool RunUntilState(const std::string& state, int limit = 200, float dt = 0.05f) {
        // The state is checked before each step, so no frame runs if it is already reached. The
        // defaults allow 200 frames of 0.05 s, which is 10 s of game time.
        for (int i = 0; i < limit && CurrentState() != state; ++i) runtime->Step(dt);
        return CurrentState() == state;
    }

    // The journal from the first entry that starts with prefix on.
    std::vector<std::string> From(const std::string& prefix) const {
        // rfind from position 0 matches only at the start of the entry. Without a match the result
        // is empty, which tests also use to ask whether something has happened yet.
        for (auto it = events->begin(); it != events->end(); ++it)
            if (it->rfind(prefix, 0) == 0) return {it, events->end()};
        return {};
    }
    // Compares whole entries, unlike From: "fire login_step" alone counts nothing, because those
    // entries go on with their parameter.
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(events->begin(), events->end(), entry));
    }

    TestSupport::TempDir dir;
    EventLog events = MakeEventLog();
    std::unique_ptr<AppServiceRows> rows;
    std::shared_ptr<Meta::AccountManager::AccountModuleConfig> accountConfig;
    std::shared_ptr<Core::Data::GlobalConfig::GlobalConfig> globalConfig;
    std::shared_ptr<NetworkManagerDouble> network;
    std::shared_ptr<CountingAssetsManager> assets;
    // Empty by default, in which case the App gets the counting assets manager above.
    std::function<std::shared_ptr<Core::Data::AssetsManager::AssetsManager>()> assetsMaker;
    // Plain pointers to objects of the scene, which the fixture does not own. A test that destroys
    // the App must not call CurrentState afterwards.
    Core::App* app = nullptr;
    JournalingAudioManager* audio = nullptr;
    Meta::AccountManager::IntroHandler* introHandler = nullptr;
};

}  // namespace CoreTests
