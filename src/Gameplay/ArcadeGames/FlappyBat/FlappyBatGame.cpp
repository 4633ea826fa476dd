/*
 * Keeps the score and reward flags of a flying run and links the scene controller to the flow of
 * screens. The constructor builds the scene once; Start or Reset then clears the run's state,
 * passes reported by the controller raise the score, and CalculateRewards turns it into a reward.
 * Stop announces the end but keeps the scene, which Dispose destroys.
 */
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGame.h"

#include <stdexcept>

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/GameObject.h"
#include "Gameplay/ArcadeGames/ArcadeGamesService.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGameController.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatSceneObjects.h"
#include "Gameplay/ArcadeGames/FlappyBat/States/FlappyBatFlow.h"

namespace Gameplay::ArcadeGames::FlappyBat {

FlappyBatGame::FlappyBatGame(const GameShared::Static::Core::ArcadeGameStatic& arcadeGameStatic,
                             ArcadeGamesService& service)
    : _gameStatic(arcadeGameStatic), _arcadeGameService(service) {
    auto* assets = service.AssetsManager();
    if (!assets) throw std::logic_error("FlappyBatGame needs the assets manager");
    auto* container = assets->CreateObject(FlappyBatAssetIds::GameContainer, nullptr);
    _gameContainter = container;
    auto* controller = container->GetComponent<FlappyBatGameController>();
    if (!controller) {
        // A throwing constructor never reaches the destructor, so the container has to be
        // destroyed here.
        assets->DestroyObject(container);
        throw std::logic_error("FlappyBatGameContainer has no FlappyBatGameController");
    }
    _gameController = controller;
    _cts = std::make_unique<Tasks::CancellationTokenSource>();
    _flow = std::make_shared<FlappyBatFlow>(*this, _cts->Token());
    // The controller is handed this vector's address, so it is filled before Initialize.
    _checkPoints = _gameStatic.GetCheckPoints();
    controller->Initialize(&_checkPoints, this, service.FlappyBatClientConfig(), assets, service.Random());
    _passSubscription =
        controller->OnObstaclePassed.Subscribe([this](int index) { OnObstaclePassed(index); });
}

FlappyBatGame::~FlappyBatGame() {
    Dispose();
}

IArcadeGameController* FlappyBatGame::ArcadeGameController() const {
    return _gameController.Get();
}

void FlappyBatGame::Start() {
    _score = 0;
    _hasCollectedRewards = false;
    // Sampled once per run: a change in availability during play does not alter what this run can
    // earn.
    _rewardsWereAvailable = CheckRewardsAvailability();
    _flow->Run();
}

// Listeners are told last, once the music and the flow have been stopped.
void FlappyBatGame::Stop() {
    _arcadeGameService.Environment().StopMusic(Core::Media::MusicChanelId::ArcadeGames);
    _flow->Stop();
    OnGameComplete.Invoke(this);
}

// Clears the same state as Start, but announces the zero score and leaves the flow alone.
void FlappyBatGame::Reset() {
    _score = 0;
    _hasCollectedRewards = false;
    _rewardsWereAvailable = CheckRewardsAvailability();
    OnScoreChanged.Invoke(0);
}

void FlappyBatGame::Dispose() {
    // An explicit call is followed by the destructor's own; the flag turns the later one into a
    // no-op.
    if (_disposed) return;
    _disposed = true;
    OnGameComplete.Clear();
    OnScoreChanged.Clear();
    OnRewardCollected.Clear();
    _passSubscription.Unsubscribe();
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
    if (_flow) _flow->Dispose();
    if (auto* assets = _arcadeGameService.AssetsManager())
        if (auto* container = _gameContainter.Get()) assets->DestroyObject(container);
}

bool FlappyBatGame::CheckRewardsAvailability() {
    return _arcadeGameService.CheckRewardsAvailability().first;
}

void FlappyBatGame::CalculateRewards() {
    // After 12 pillars the reward is looked up for 12 points only if rewards were available at the
    // start and a drop was collected; otherwise it is looked up for 0.
    const std::uint32_t points = _rewardsWereAvailable && _hasCollectedRewards ? _score : 0;
    _currentRewards = _gameStatic.GetReward(points);
}

void FlappyBatGame::NotifyRewardCollected(const GameShared::Static::Core::RewardCheckpoint& checkpoint) {
    // Set before the event, so a listener already reads HasCollectedRewards as true.
    _hasCollectedRewards = true;
    OnRewardCollected.Invoke(checkpoint);
}

void FlappyBatGame::OnObstaclePassed(int /*obstacleIndex*/) {
    ++_score;
    OnScoreChanged.Invoke(_score);
}

}  // namespace Gameplay::ArcadeGames::FlappyBat
