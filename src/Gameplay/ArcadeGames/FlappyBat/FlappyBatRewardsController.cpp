/*
 * Keeps one reward drop per pillar pair and decides which of them are visible. Initialize
 * subscribes to the obstacles controller and creates the drops; after that, a placed pair triggers
 * a check of its drop, a passed pair triggers the collection, and Update scrolls the drops between
 * events. The decision compares the score the player will have after passing a pair with the
 * checkpoint list. It rests on the current score and the active index, which have to advance
 * together.
 */
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatRewardsController.h"

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGame.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatObstaclesController.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatSceneObjects.h"

namespace Gameplay::ArcadeGames::FlappyBat {

FlappyBatRewardsController::FlappyBatRewardsController(
    Engine::Transform* parentTransform, Core::Data::AssetsManager::AssetsManager* assetsManager)
    : _parentTransform(parentTransform), _assetsManager(assetsManager) {}

// Needs an obstacles controller whose gap centres are already filled, since their number fixes the
// number of drops. The checkpoint list is kept by pointer and must outlive this object; null means
// that no score matches. Availability starts as false, so unless it was set before, the closing
// Reset leaves the drops hidden.
void FlappyBatRewardsController::Initialize(
    FlappyBatGame* game, FlappyBatObstaclesController* obstaclesController,
    FlappyBatGameController* controller,
    const std::vector<GameShared::Static::Core::RewardCheckpoint>* rewardCheckpoints) {
    _game = game;
    _obstaclesController = obstaclesController;
    _controller = controller;
    _rewardCheckpoints = rewardCheckpoints;
    _currentScore = 0;
    _activeObstacleIndex = 0;
    _heightSubscription = _obstaclesController->OnObstacleHeightChanged.Subscribe(
        [this](int index, float y) { UpdateRewardHeight(index, y); });
    _passSubscription =
        _obstaclesController->OnObstaclePassed.Subscribe([this](int index) { OnObstaclePassed(index); });
    _rewardsCount = static_cast<int>(_obstaclesController->GapCenters().size());
    _rewards.resize(static_cast<std::size_t>(_rewardsCount));
    for (auto& reward : _rewards) {
        auto* drop = _assetsManager->CreateObject(FlappyBatAssetIds::RewardBloodDrop, _parentTransform.Get())
                         ->GetComponent<FlappyBatReward>();
        drop->Hide();
        reward = drop;
    }
    Reset();
}

FlappyBatReward* FlappyBatRewardsController::Reward(int index) const {
    if (index < 0 || index >= _rewardsCount) return nullptr;
    return _rewards[static_cast<std::size_t>(index)].Get();
}

const GameShared::Static::Core::RewardCheckpoint* FlappyBatRewardsController::FindCheckpoint(
    std::uint32_t points) const {
    if (!_rewardCheckpoints) return nullptr;
    // Exact match, not a threshold: with checkpoints at 10 and 20, a score of 12 finds nothing. If
    // two checkpoints share a score, the first wins.
    for (const auto& checkpoint : *_rewardCheckpoints)
        if (checkpoint.Points == points) return &checkpoint;
    return nullptr;
}

std::uint32_t FlappyBatRewardsController::GetVirtualScoreForObstacle(int obstacleIndex) const {
    const int n = _rewardsCount > 0 ? _rewardsCount : 1;
    // The score after passing this pair. With 6 pairs, active index 4 and score 10, pair 4 gives 0
    // steps and 11, while pair 1 gives (1 - 4 + 6) % 6 = 3 steps and 14. Adding n keeps the
    // dividend from going negative, because % in C++ keeps the sign.
    return _currentScore + static_cast<std::uint32_t>((obstacleIndex - _activeObstacleIndex + n) % n) + 1u;
}

void FlappyBatRewardsController::UpdateRewardForObstacle(int obstacleIndex) {
    auto* drop = Reward(obstacleIndex);
    if (!drop) return;
    const bool matches = _rewardsAvailable && FindCheckpoint(GetVirtualScoreForObstacle(obstacleIndex));
    if (matches) {
        // A drop already on show has been scrolled along with its pair, so it is left where it is.
        if (drop->HasReward()) return;
        drop->CachedTransform()->SetPosition(
            _obstaclesController->GapCenters()[static_cast<std::size_t>(obstacleIndex)]);
        drop->Show();
        drop->SetHasReward(true);
        return;
    }
    // Hide would also clear the collect animation. A drop that was just collected has no reward
    // any more and may still be playing it, so it is left alone. With rewards switched off this
    // exit is skipped and the drop is hidden at once.
    if (_rewardsAvailable && !drop->HasReward()) return;
    drop->Hide();
    drop->SetHasReward(false);
}

void FlappyBatRewardsController::UpdateRewardHeight(int obstacleIndex, float newY) {
    if (obstacleIndex < 0 || !_rewardsAvailable) return;
    auto* drop = Reward(obstacleIndex);
    if (!drop) return;
    auto p = drop->CachedTransform()->Position();
    // Changes the height alone; if the drop becomes visible in the call below, its whole position
    // is taken from the gap centre instead.
    p.y = newY;
    drop->CachedTransform()->SetPosition(p);
    UpdateRewardForObstacle(obstacleIndex);
}

void FlappyBatRewardsController::UpdateAllRewards() {
    for (int i = 0; i < _rewardsCount; ++i) UpdateRewardForObstacle(i);
}

void FlappyBatRewardsController::Reset() {
    _currentScore = 0;
    _activeObstacleIndex = 0;
    for (auto& reward : _rewards) {
        if (auto* drop = reward.Get()) {
            drop->Hide();
            // Clearing the flag first makes the update below place a matching drop afresh.
            // Otherwise it would count as already shown and stay at its old position, so the gap
            // centres must be reset before this runs.
            drop->SetHasReward(false);
        }
    }
    UpdateAllRewards();
}

void FlappyBatRewardsController::Update(float deltaTime) {
    if (!_isMoving || !_rewardsAvailable) return;
    const float dx = _obstaclesController->CurrentSpeed() * deltaTime;
    // Hidden drops move too, so one playing its collect animation stays with its gap.
    for (auto& reward : _rewards) {
        if (auto* drop = reward.Get()) {
            auto p = drop->CachedTransform()->Position();
            p.x -= dx;
            drop->CachedTransform()->SetPosition(p);
        }
    }
}

void FlappyBatRewardsController::OnObstaclePassed(int obstacleIndex) {
    _currentScore = _game->Score();
    if (_rewardsAvailable) {
        // The checkpoint is reported whether or not a drop was visible; the drop only adds the
        // animation.
        if (const auto* checkpoint = FindCheckpoint(_currentScore)) {
            _game->NotifyRewardCollected(*checkpoint);
            if (auto* drop = Reward(obstacleIndex); drop && drop->HasReward()) {
                drop->PlayReward();
                drop->SetHasReward(false);
            }
        }
    }
    const int n = _rewardsCount > 0 ? _rewardsCount : 1;
    // Score and active index step together, so the pairs ahead keep their result without a new
    // check. Pair 2 at score 3 and active 0 gives 3 + 2 + 1 = 6; after pair 0 is passed it gives 4
    // + 1 + 1 = 6.
    _activeObstacleIndex = (obstacleIndex + 1) % n;
}

void FlappyBatRewardsController::Dispose() {
    // The handlers capture this, so they are detached before the drops go away.
    _heightSubscription.Unsubscribe();
    _passSubscription.Unsubscribe();
    if (_assetsManager)
        for (auto& reward : _rewards)
            if (auto* drop = reward.Get()) _assetsManager->DestroyObject(drop->GetGameObject());
    _rewards.clear();
}

}  // namespace Gameplay::ArcadeGames::FlappyBat
