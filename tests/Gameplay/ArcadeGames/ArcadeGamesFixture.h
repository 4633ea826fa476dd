/*
 * Builds the world that the arcade game tests run in: a real service and the real flying game over
 * a recording environment. A test calls MakeService, then StartFlappyBat, and drives the game
 * through the view models that the fake environment stored when a screen was shown, or through the
 * environment's events. What the game asks of the app comes back as text lines in one shared log,
 * which Take reads and empties, so the order of calls can be compared exactly. Time moves only
 * when Frames steps the runtime.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Runtime.h"
#include "Engine/Screen.h"
#include "Gameplay/ArcadeGames/ArcadeGamesConfigs.h"
#include "Gameplay/ArcadeGames/ArcadeGamesService.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGame.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatPrefabs.h"
#include "Gameplay/ArcadeGames/FlappyBat/UI/FlappyBatPopups.h"
#include "Gameplay/ArcadeGames/IArcadeGamesEnvironment.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Tasks/TaskCompletionSource.h"

namespace ArcadeGamesTests {

using namespace std::chrono_literals;
namespace AG = Gameplay::ArcadeGames;
namespace FB = Gameplay::ArcadeGames::FlappyBat;
using GameShared::User::Data::ArcadeGameType;

// Makes the shipped flying mini-game objects and counts what it made and destroyed.
class FlappyBatAssets final : public Core::Data::AssetsManager::AssetsManager {
public:
    // The id is recorded before the object is made, so an id that Make cannot serve is in the list
    // too. A null result becomes an exception, so callers never receive null from here.
    Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent) override {
        created.push_back(id);
        auto* object = FB::FlappyBatPrefabs::Make(id, parent);
        if (!object) throw std::out_of_range("no asset with id " + id);
        return object;
    }
    // Counts the call and leaves the real destruction to the base class.
    void DestroyObject(Engine::GameObject* object) override {
        ++destroyed;
        AssetsManager::DestroyObject(object);
    }

    std::vector<std::string> created;
    int destroyed = 0;
};

// Records what the mini-games ask of the app, in order, one line each.
class FakeArcadeEnvironment final : public AG::IArcadeGamesEnvironment {
public:
    // The handle given back for a shown screen. It carries the id so that HideScreen can name the
    // screen it closes.
    struct Screen final : AG::IArcadeGameScreen {
        std::string id;
    };

    // The clock is a plain field that stepping the runtime does not move, so waits computed from
    // it come out exact to the second.
    Wire::DateTime ServerNow() const override { return now; }
    void PlaySound(Core::Media::SoundId soundId, Engine::Transform*) override {
        log.push_back("sound " + std::to_string(static_cast<int>(soundId)));
    }
    void PlayMusic(Core::Media::MusicId musicId, Core::Media::MusicChanelId channel) override {
        log.push_back("music " + std::to_string(static_cast<int>(musicId)) + " on " +
                      std::to_string(static_cast<int>(channel)));
    }
    void StopMusic(Core::Media::MusicChanelId channel) override {
        log.push_back("stop music " + std::to_string(static_cast<int>(channel)));
    }
    void ClearHiddenUI() override { log.push_back("clear hidden"); }
    void SetUiElementShown(const std::string& id, bool shown) override {
        log.push_back((shown ? "show " : "hide ") + id);
    }
    void DisableGameplayCamera(bool uiCamAudioListener) override {
        log.push_back(std::string("gameplay camera off, ui listener ") + (uiCamAudioListener ? "on" : "off"));
    }
    // A null camera is logged as "none" instead of being dereferenced.
    void EnableCameraAsBase(Engine::Camera* camera, bool camAudioListener) override {
        log.push_back(std::string("base camera ") + (camera ? camera->GetGameObject()->Name() : "none") +
                      (camAudioListener ? ", listener on" : ", listener off"));
    }
    void EnableGameplayCamera() override { log.push_back("gameplay camera on"); }
    void SetUnionPopupsBlocked(bool blocked) override {
        log.push_back(blocked ? "block unions" : "unblock unions");
    }
    // Returns the term itself, so popups appear in the log by their keys. The one exception has a
    // {0} placeholder, which lets a test see the formatted time, as in "wait 03:00:00".
    std::string Translate(const std::string& term) const override {
        return term == "arcade_games/general_confirm_play_without_rewards_text" ? "wait {0}" : term;
    }
    void ShowInfoPopup(const std::string& title, const std::string& text,
                       const std::string& button) override {
        log.push_back("info " + title + " | " + text + " | " + button);
    }
    // The handler is attached to the public roomsState event, so a test plays the part of the app
    // by invoking that event.
    Engine::Subscription SubscribeRoomsStateChanged(std::function<void(int, int)> handler) override {
        return roomsState.Subscribe(std::move(handler));
    }
    Engine::Subscription SubscribeInternetErrorShown(std::function<void(bool)> handler) override {
        return internetError.Subscribe(std::move(handler));
    }
    // Logs the request, then suspends on a new source stored in results. The caller gets no answer
    // until a test completes that source with a result or an exception, which lets a test choose
    // the moment and the outcome.
    Tasks::Task<GameShared::User::Rpc::SetArcadeGameResultResponse> GetArcadeGameResult(
        ArcadeGameType gameType, std::uint32_t score) override {
        log.push_back("result " + std::to_string(static_cast<int>(gameType)) + " " + std::to_string(score));
        auto source = std::make_shared<
            Tasks::TaskCompletionSource<GameShared::User::Rpc::SetArcadeGameResultResponse>>();
        results.push_back(source);
        co_return co_await source->Task();
    }
    // Writes all items on one line, for example "reward bloodx5". An empty list gives just
    // "reward".
    void GiveReward(std::vector<Gameplay::Items::InventoryItemPair> items) override {
        std::string line = "reward";
        for (const auto& item : items) line += " " + item.Id() + "x" + std::to_string(item.Count());
        log.push_back(line);
    }
    // Common end of the four ShowScreen overloads. They differ by view model type, and each stores
    // its model in a typed field before coming here, so a test can click on the screen it expects.
    std::shared_ptr<AG::IArcadeGameScreen> Show(const char* id, std::shared_ptr<void> model) {
        log.push_back(std::string("show screen ") + id);
        auto screen = std::make_shared<Screen>();
        screen->id = id;
        lastModel = std::move(model);
        return screen;
    }
    std::shared_ptr<AG::IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FB::UI::FlappyBatStartPopupViewModel> m) override {
        start = m;
        return Show(FB::UI::FlappyBatScreenIds::Start, m);
    }
    std::shared_ptr<AG::IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FB::UI::FlappyBatGamePlayPopupViewModel> m) override {
        play = m;
        return Show(FB::UI::FlappyBatScreenIds::GamePlay, m);
    }
    std::shared_ptr<AG::IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FB::UI::FlappyBatGameOverPopupViewModel> m) override {
        gameOver = m;
        return Show(FB::UI::FlappyBatScreenIds::GameOver, m);
    }
    std::shared_ptr<AG::IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FB::UI::FlappyBatLeaderboardPopupViewModel> m) override {
        leaderboard = m;
        return Show(FB::UI::FlappyBatScreenIds::Leaderboard, m);
    }
    // The cast is unchecked. It holds because the handles this environment gives out are all made
    // in Show as its own Screen type; a null handle is not allowed.
    void HideScreen(const std::shared_ptr<AG::IArcadeGameScreen>& screen) override {
        log.push_back("hide screen " + static_cast<const Screen&>(*screen).id);
    }

    // The lines so far; the log starts empty again.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    // 50 years of 365 days after the clock's epoch. That is far enough from zero for tests to
    // subtract hours from it.
    Wire::DateTime now{std::chrono::hours(24 * 365 * 50)};
    std::vector<std::string> log;
    Engine::Event<int, int> roomsState;
    Engine::Event<bool> internetError;
    // One source per result request, in the order of the requests, so results[0] belongs to the
    // first finished run.
    std::vector<
        std::shared_ptr<Tasks::TaskCompletionSource<GameShared::User::Rpc::SetArcadeGameResultResponse>>>
        results;
    std::shared_ptr<void> lastModel;
    // These four hold the model of the latest showing of their screen and stay null until it is
    // first shown. Hiding a screen does not clear them, and a new run replaces play with a new
    // showing's model.
    std::shared_ptr<FB::UI::FlappyBatStartPopupViewModel> start;
    std::shared_ptr<FB::UI::FlappyBatGamePlayPopupViewModel> play;
    std::shared_ptr<FB::UI::FlappyBatGameOverPopupViewModel> gameOver;
    std::shared_ptr<FB::UI::FlappyBatLeaderboardPopupViewModel> leaderboard;
};

// The rules the tests count on: at most maxRewards rewarded plays in 4 hours, and a top reward of
// 2 blood at 6 points. The waits expected in the tests are 4 hours less the age of a play.
inline GameShared::Config::ArcadeGamesConfig ArcadeStatics(std::uint32_t maxRewards) {
    GameShared::Config::ArcadeGamesConfig config;
    config.MaxRewardsPerPeriod = maxRewards;
    config.RewardPeriod = std::chrono::duration_cast<Wire::TimeSpan>(4h);
    // Checkpoints at scores 3 and 6, one blood each.
    config.FlappyPointsMin = 0;
    config.FlappyPointsMax = 6;
    config.FlappyRewardMax = GameShared::Config::RewardConfig({GameShared::Config::ItemPair("blood", 2)});
    return config;
}

// A service over the fake environment and the shipped objects, with the default tuning and a seeded source.
class ArcadeGamesFixture : public ::testing::Test {
protected:
    // The screen size is set through a static call and so outlives the test. TearDown puts another
    // size back for the tests that follow.
    void SetUp() override { Engine::Screen::SetSize(1000.0f, 600.0f); }
    // The service is disposed first, so the game is gone before the open requests fail. The Try
    // call matters because a test may have answered its request already. The last step gives the
    // resumed routines a frame in which to finish.
    void TearDown() override {
        if (service) service->Dispose();
        // Answers still awaited end, so that no routine is left suspended.
        for (const auto& result : environment->results)
            result->TrySetException(std::make_exception_ptr(std::runtime_error("the test is over")));
        runtime.Step(0.01f);
        Engine::Screen::SetSize(1920.0f, 1080.0f);
    }

    // The service receives raw pointers to assets and random, so both must outlive it. The fixture
    // declares them before service, and members are destroyed in reverse order. The client config
    // is passed as a function that copies the fixture's config when called, so a change made
    // before that call takes effect.
    std::shared_ptr<AG::ArcadeGamesService> MakeService(std::uint32_t maxRewards = 3, int seed = 7) {
        random = std::make_unique<Engine::RandomSource>(seed);
        AG::ArcadeGamesService::Dependencies dependencies;
        dependencies.arcadeGamesStatic =
            std::make_shared<GameShared::Static::Core::ArcadeGamesStatic>(ArcadeStatics(maxRewards));
        dependencies.arcadeGamesModuleConfig = std::make_shared<AG::ArcadeGamesModuleConfig>();
        dependencies.playerInfo = player;
        dependencies.environment = environment;
        dependencies.assetsManager = &assets;
        dependencies.flappyBatClientConfig = [this] { return config; };
        dependencies.random = random.get();
        service = std::make_shared<AG::ArcadeGamesService>(std::move(dependencies));
        return service;
    }

    // Needs MakeService first, and no other game running. The cast is unchecked and the reference
    // does not own the game, so it must not be used once the service has dropped the game.
    FB::FlappyBatGame& StartFlappyBat() {
        service->StartGame(ArcadeGameType::FlappyBat);
        return static_cast<FB::FlappyBatGame&>(*service->CurrentGame());
    }

    // At the default step, 60 frames make one second of game time.
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) runtime.Step(dt);
    }

    Engine::Runtime runtime;
    FlappyBatAssets assets;
    std::shared_ptr<FakeArcadeEnvironment> environment = std::make_shared<FakeArcadeEnvironment>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    GameShared::Static::Core::FlappyBatClientConfig config = AG::FlappyBatConfig{}.ToFlappyBatClientConfig();
    std::unique_ptr<Engine::RandomSource> random;
    std::shared_ptr<AG::ArcadeGamesService> service;
};

}  // namespace ArcadeGamesTests
