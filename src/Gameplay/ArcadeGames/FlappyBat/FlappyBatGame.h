/*
 * Declares the game object that the service drives through IArcadeGame and that the flow and the
 * drops use through the concrete class. State is split by lifetime: the scene, flow and
 * checkpoints last as long as the game, while the score and reward flags are cleared for each run.
 * The controller belongs to the scene container, so it is held by reference and not owned.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGameController.h"
#include "Gameplay/ArcadeGames/IArcadeGame.h"
#include "Network/GameShared/Static/Core/ArcadeGamesStatic.h"
#include "Tasks/Cancellation.h"

namespace Gameplay::ArcadeGames {
class ArcadeGamesService;
}

namespace Gameplay::ArcadeGames::FlappyBat {

class FlappyBatFlow;

// The flying mini-game: its scene container (made once, reused for every run), the flow of its screens,
// the score and the reward flags, and the reward shown at game over. Main thread.
class FlappyBatGame final : public IArcadeGame {
public:
    // Creates the container and the flow; the service outlives the game.
    FlappyBatGame(const GameShared::Static::Core::ArcadeGameStatic& arcadeGameStatic,
                  ArcadeGamesService& service);
    ~FlappyBatGame() override;

    // Raised by NotifyRewardCollected with the checkpoint whose drop was picked up; Dispose clears
    // its listeners.
    Engine::Event<const GameShared::Static::Core::RewardCheckpoint&> OnRewardCollected;

    GameShared::User::Data::ArcadeGameType GameType() const override {
        return GameShared::User::Data::ArcadeGameType::FlappyBat;
    }
    IArcadeGameController* ArcadeGameController() const override;
    const GameShared::Static::Core::ArcadeGameStatic* ArcadeGameStatic() const override {
        return &_gameStatic;
    }
    std::uint32_t Score() const override { return _score; }
    bool FirstPlayCompleted() const override { return _firstPlayCompleted; }
    const GameShared::Config::RewardConfig& CurrentRewards() const override { return _currentRewards; }
    bool HasCollectedRewards() const { return _hasCollectedRewards; }
    FlappyBatFlow* Flow() const { return _flow.get(); }
    // Null once the container and its component are gone, so callers need to check it.
    FlappyBatGameController* GameController() const { return _gameController.Get(); }
    ArcadeGamesService& Service() const { return _arcadeGameService; }

    void Start() override;
    void Stop() override;
    void Dispose() override;
    void Reset();
    bool CheckRewardsAvailability();
    // Call it before reading CurrentRewards, which otherwise still holds the result of the
    // previous calculation.
    void CalculateRewards();
    void NotifyRewardCollected(const GameShared::Static::Core::RewardCheckpoint& checkpoint);
    void OnObstaclePassed(int obstacleIndex);
    // Neither Start nor Reset clears this flag, so it holds across runs of the same game object.
    void SetFirstPlayCompleted() { _firstPlayCompleted = true; }

private:
    Engine::Ref<Engine::GameObject> _gameContainter;
    Engine::Ref<FlappyBatGameController> _gameController;
    std::shared_ptr<FlappyBatFlow> _flow;
    // Held by reference: the static record has to outlive the game.
    const GameShared::Static::Core::ArcadeGameStatic& _gameStatic;
    ArcadeGamesService& _arcadeGameService;
    // The controller receives a pointer to this vector, so it must stay in place while the scene
    // lives.
    std::vector<GameShared::Static::Core::RewardCheckpoint> _checkPoints;
    std::unique_ptr<Tasks::CancellationTokenSource> _cts;
    GameShared::Config::RewardConfig _currentRewards;
    std::uint32_t _score = 0;
    bool _firstPlayCompleted = false;
    bool _hasCollectedRewards = false;
    // Availability as it was at the last Start or Reset, not the current one.
    bool _rewardsWereAvailable = false;
    bool _disposed = false;
    Engine::Subscription _passSubscription;
};

}  // namespace Gameplay::ArcadeGames::FlappyBat
