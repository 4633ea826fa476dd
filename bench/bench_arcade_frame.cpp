// A minute of the flying mini-game at 60 frames per second, from a seed, played by the tests' scripted pilot
// (it aims at the nearest gap): the bat's physics, the pillar pool with its recycling and speed ramp, the
// drops and the background, each frame. Reports heap allocations per frame of flight (counted by a replaced
// global operator new; the taps of the frame included), nanoseconds per frame, and apart from them the
// allocations of setting a game up (its first frame included) and of a game over (the flow's screens and the
// result call, made once per run). A run the pilot loses is played again from the game-over screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "CountingAllocator.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Runtime.h"
#include "Gameplay/ArcadeGames/ArcadeGamesConfigs.h"
#include "Gameplay/ArcadeGames/ArcadeGamesService.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGame.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGameController.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatPrefabs.h"
#include "Gameplay/ArcadeGames/FlappyBat/UI/FlappyBatPopups.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Config/ArcadeGamesConfig.h"
#include "Support/FlappyBatPilot.h"

namespace {

namespace AG = Gameplay::ArcadeGames;
namespace FB = Gameplay::ArcadeGames::FlappyBat;
using GameShared::User::Data::ArcadeGameType;

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int FramesPerGame = 60 * 60;

// The mini-game's scene objects from the client's prefabs.
class FlappyBatAssets final : public Core::Data::AssetsManager::AssetsManager {
public:
    Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent) override {
        return FB::FlappyBatPrefabs::Make(id, parent);
    }
};

// The app around the mini-game, silent: screens are their view models only, the result call answers at once
// with nothing to grant.
class QuietEnvironment final : public AG::IArcadeGamesEnvironment {
public:
    Wire::DateTime ServerNow() const override { return Wire::DateTime{std::chrono::hours(24 * 365 * 50)}; }
    void PlaySound(Core::Media::SoundId, Engine::Transform*) override {}
    void PlayMusic(Core::Media::MusicId, Core::Media::MusicChanelId) override {}
    void StopMusic(Core::Media::MusicChanelId) override {}
    void ClearHiddenUI() override {}
    void SetUiElementShown(const std::string&, bool) override {}
    void DisableGameplayCamera(bool) override {}
    void EnableCameraAsBase(Engine::Camera*, bool) override {}
    void EnableGameplayCamera() override {}
    void SetUnionPopupsBlocked(bool) override {}
    std::string Translate(const std::string& term) const override { return term; }
    void ShowInfoPopup(const std::string&, const std::string&, const std::string&) override {}
    Engine::Subscription SubscribeRoomsStateChanged(std::function<void(int, int)>) override { return {}; }
    Engine::Subscription SubscribeInternetErrorShown(std::function<void(bool)>) override { return {}; }
    Tasks::Task<GameShared::User::Rpc::SetArcadeGameResultResponse> GetArcadeGameResult(
        ArcadeGameType, std::uint32_t score) override {
        scores += score;
        co_return GameShared::User::Rpc::SetArcadeGameResultResponse{};
    }
    void GiveReward(std::vector<Gameplay::Items::InventoryItemPair>) override {}
    std::shared_ptr<AG::IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FB::UI::FlappyBatStartPopupViewModel> model) override {
        start = std::move(model);
        return nullptr;
    }
    std::shared_ptr<AG::IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FB::UI::FlappyBatGamePlayPopupViewModel> model) override {
        play = std::move(model);
        return nullptr;
    }
    std::shared_ptr<AG::IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FB::UI::FlappyBatGameOverPopupViewModel> model) override {
        gameOver = std::move(model);
        return nullptr;
    }
    std::shared_ptr<AG::IArcadeGameScreen> ShowScreen(
        std::shared_ptr<FB::UI::FlappyBatLeaderboardPopupViewModel>) override {
        return nullptr;
    }
    void HideScreen(const std::shared_ptr<AG::IArcadeGameScreen>&) override {}

    std::shared_ptr<FB::UI::FlappyBatStartPopupViewModel> start;
    std::shared_ptr<FB::UI::FlappyBatGamePlayPopupViewModel> play;
    std::shared_ptr<FB::UI::FlappyBatGameOverPopupViewModel> gameOver;
    std::uint64_t scores = 0;
};

// The shipped tuning, checkpoints at 3 and 6 points, three rewarded plays a period.
std::shared_ptr<AG::ArcadeGamesService> MakeService(const std::shared_ptr<QuietEnvironment>& environment,
                                                    FlappyBatAssets& assets, Engine::RandomSource& random) {
    GameShared::Config::ArcadeGamesConfig statics;
    statics.MaxRewardsPerPeriod = 3;
    statics.RewardPeriod = std::chrono::duration_cast<Wire::TimeSpan>(std::chrono::hours(4));
    statics.FlappyPointsMin = 0;
    statics.FlappyPointsMax = 6;
    statics.FlappyRewardMax = GameShared::Config::RewardConfig({GameShared::Config::ItemPair("blood", 2)});
    AG::ArcadeGamesService::Dependencies dependencies;
    dependencies.arcadeGamesStatic = std::make_shared<GameShared::Static::Core::ArcadeGamesStatic>(statics);
    dependencies.arcadeGamesModuleConfig = std::make_shared<AG::ArcadeGamesModuleConfig>();
    dependencies.playerInfo = std::make_shared<Gameplay::Player::PlayerInfo>();
    dependencies.environment = environment;
    dependencies.assetsManager = &assets;
    dependencies.flappyBatClientConfig = [] { return AG::FlappyBatConfig{}.ToFlappyBatClientConfig(); };
    dependencies.random = &random;
    return std::make_shared<AG::ArcadeGamesService>(std::move(dependencies));
}

void BM_FlappyBatMinuteOfPlay(benchmark::State& state) {
    Engine::Debug::SetDefaultSinkEnabled(false);
    std::uint64_t flightFrames = 0, flightAllocations = 0, setupAllocations = 0;
    std::uint64_t gameOvers = 0, gameOverAllocations = 0, points = 0, games = 0;
    std::chrono::nanoseconds flightTime{0};
    int seed = 1;
    for (auto _ : state) {
        Engine::Runtime runtime;
        FlappyBatAssets assets;
        Engine::RandomSource random(seed++);
        const auto environment = std::make_shared<QuietEnvironment>();
        const auto service = MakeService(environment, assets, random);

        const auto beforeSetup = Bench::ThreadAllocations();
        service->StartGame(ArcadeGameType::FlappyBat);
        auto& game = static_cast<FB::FlappyBatGame&>(*service->CurrentGame());
        auto* controller = game.GameController();
        environment->start->ProcessClickPlayGame();
        environment->play->OnTapButtonClicked();
        // The first frame's start pass registers the objects made above with the engine's update lists: it
        // belongs to the set-up.
        runtime.Step(FrameTime);
        setupAllocations += Bench::ThreadAllocations() - beforeSetup;

        for (int frame = 1; frame < FramesPerGame; ++frame) {
            const auto before = Bench::ThreadAllocations();
            const auto t0 = std::chrono::steady_clock::now();
            if (TestSupport::FlappyBatPilotWantsTap(*controller)) environment->play->OnTapButtonClicked();
            runtime.Step(FrameTime);
            if (controller->IsGameRunning()) {
                flightTime += std::chrono::steady_clock::now() - t0;
                flightAllocations += Bench::ThreadAllocations() - before;
                ++flightFrames;
                continue;
            }
            // Lost: the game-over screen, its result call, and play again from there.
            points += game.Score();
            environment->gameOver->ProcessClickPlayAgain();
            environment->play->OnTapButtonClicked();
            gameOverAllocations += Bench::ThreadAllocations() - before;
            ++gameOvers;
        }
        points += game.Score();
        ++games;
        service->StopActiveGame();
        service->Dispose();
    }
    const auto perGame = [&](std::uint64_t n) { return static_cast<double>(n) / static_cast<double>(games); };
    state.counters["allocs/frame"] =
        static_cast<double>(flightAllocations) / static_cast<double>(flightFrames ? flightFrames : 1);
    state.counters["ns/frame"] =
        static_cast<double>(flightTime.count()) / static_cast<double>(flightFrames ? flightFrames : 1);
    state.counters["allocs/setup"] = perGame(setupAllocations);
    state.counters["allocs/game_over"] =
        static_cast<double>(gameOverAllocations) / static_cast<double>(gameOvers ? gameOvers : 1);
    state.counters["game_overs/min"] = perGame(gameOvers);
    state.counters["points/min"] = perGame(points);
    Engine::Debug::SetDefaultSinkEnabled(true);
}
BENCHMARK(BM_FlappyBatMinuteOfPlay)->Unit(benchmark::kMillisecond);

}  // namespace
