#pragma once

#include <cstdint>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatSceneObjects.h"
#include "Network/GameShared/Static/Core/ArcadeGamesStatic.h"

namespace Core::Data::AssetsManager {
class AssetsManager;
}
namespace Gameplay::ArcadeGames::FlappyBat {

class FlappyBatGame;
class FlappyBatGameController;
class FlappyBatObstaclesController;

// One blood drop per pillar pair (same index): shown in the gap of each pair whose passing will reach a
// reward checkpoint, moved with the pairs, and the report that a checkpoint was reached. Main thread.
class FlappyBatRewardsController final : public ::Core::IDisposable {
public:
    FlappyBatRewardsController(Engine::Transform* parentTransform,
                               Core::Data::AssetsManager::AssetsManager* assetsManager);
    ~FlappyBatRewardsController() override { Dispose(); }

    // The obstacles controller and the game outlive this controller (the game controller owns both).
    void Initialize(FlappyBatGame* game, FlappyBatObstaclesController* obstaclesController,
                    FlappyBatGameController* controller,
                    const std::vector<GameShared::Static::Core::RewardCheckpoint>* rewardCheckpoints);
    void Reset();
    void Update(float deltaTime);
    void UpdateRewardHeight(int obstacleIndex, float newY);
    void UpdateRewardForObstacle(int obstacleIndex);
    void OnObstaclePassed(int obstacleIndex);
    std::uint32_t GetVirtualScoreForObstacle(int obstacleIndex) const;
    void UpdateAllRewards();
    void SetRewardsAvailability(bool available) { _rewardsAvailable = available; }
    void SetIsMoving(bool isMoving) { _isMoving = isMoving; }
    void Dispose() override;

    bool RewardsAvailable() const { return _rewardsAvailable; }
    FlappyBatReward* Reward(int index) const;
    int RewardsCount() const { return _rewardsCount; }

private:
    const GameShared::Static::Core::RewardCheckpoint* FindCheckpoint(std::uint32_t points) const;

    Engine::Ref<Engine::Transform> _parentTransform;
    Core::Data::AssetsManager::AssetsManager* _assetsManager;
    FlappyBatGame* _game = nullptr;
    FlappyBatObstaclesController* _obstaclesController = nullptr;
    FlappyBatGameController* _controller = nullptr;
    std::vector<Engine::Ref<FlappyBatReward>> _rewards;
    const std::vector<GameShared::Static::Core::RewardCheckpoint>* _rewardCheckpoints = nullptr;
    bool _isMoving = false;
    int _rewardsCount = 0;
    std::uint32_t _currentScore = 0;
    int _activeObstacleIndex = 0;
    bool _rewardsAvailable = false;
    Engine::Subscription _heightSubscription;
    Engine::Subscription _passSubscription;
};

}  // namespace Gameplay::ArcadeGames::FlappyBat
