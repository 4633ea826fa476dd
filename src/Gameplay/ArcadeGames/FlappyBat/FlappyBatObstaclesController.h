/*
 * Declares the scrolling obstacle field and the events through which the rest of the mini-game
 * follows it. Listeners work by pair index: the rewards controller keeps one drop per entry of
 * GapCenters(), re-places it on OnObstacleHeightChanged and advances its active index on
 * OnObstaclePassed. Between events it reads CurrentSpeed() to shift its drops in step with the
 * pillars. The number of pairs therefore must not change once a listener has sized its own list.
 */
#pragma once

#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Camera.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Gameplay/ArcadeGames/ArcadeGameView.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatSceneObjects.h"

namespace Core::Data::AssetsManager {
class AssetsManager;
}
namespace Engine {
class RandomSource;
}  // namespace Engine
namespace GameShared::Static::Core {
struct FlappyBatClientConfig;
}

namespace Gameplay::ArcadeGames::FlappyBat {

// A fixed pool of pillar pairs, sized from the view once, that scroll left; the pair that leaves on the left
// is placed again behind the rightmost one with a new gap. Detects passes and pillar touches and ramps the
// speed up once enough pairs are passed. Main thread.
class FlappyBatObstaclesController final : public ::Core::IDisposable {
public:
    FlappyBatObstaclesController(Engine::Transform* parentTransform,
                                 Core::Data::AssetsManager::AssetsManager* assetsManager,
                                 Engine::RandomSource& random);
    // The destructor runs Dispose as well, so after an explicit Dispose the cleanup runs a second
    // time and has to cope with that.
    ~FlappyBatObstaclesController() override { Dispose(); }

    Engine::Event<> OnCollisionDetected;
    // Carries the index of the passed pair. The rewards controller reads the game's score in its
    // handler, so the score must already count this pair by then; a score still at 9 would miss a
    // checkpoint at 10.
    Engine::Event<int> OnObstaclePassed;
    // A pair was placed: its index and gap-centre y.
    Engine::Event<int, float> OnObstacleHeightChanged;

    void Initialize(const GameShared::Static::Core::FlappyBatClientConfig& config, Engine::Camera* camera);
    void Reset();
    void Update(float deltaTime);
    void PositionObstaclePair(int index, float x);
    float ApplySideBalancing(float value, float min, float max, float flipProbability);
    void SetCharacterReference(Engine::Transform* batCollisionTransform) {
        _batCollisionTransform = batCollisionTransform;
    }
    void SetIsMoving(bool isMoving) { _isMoving = isMoving; }
    void Dispose() override;

    // A reference to the live list, not a copy. It needs its final size before the rewards
    // controller's Initialize, and an entry must be current before OnObstacleHeightChanged is
    // raised for it, because the handler may place the drop from it.
    const std::vector<Engine::Vector3>& GapCenters() const { return _gapCenters; }
    // In units per second: at 3.0 and a deltaTime of 0.02 the drops move 0.06 left, so pillars and
    // drops need the same deltaTime to stay aligned.
    float CurrentSpeed() const { return _currentSpeed; }
    bool IsMoving() const { return _isMoving; }
    int ObstaclesCount() const { return _obstaclesCount; }
    int ActiveObstacleIndex() const { return _activeObstacleIndex; }
    float UpperX(int index) const;
    float UpperY(int index) const;
    float LowerY(int index) const;
    // Bottom pillars alternate by parity: pairs 0, 2, 4 use the first height, pairs 1, 3, 5 the
    // second. An even pair count keeps the alternation across the wrap, since the last index, 5 of
    // 6, is odd and is followed by 0.
    float LowerHeight(int index) const { return index % 2 == 0 ? _lowerHeight1 : _lowerHeight2; }
    float UpperHeight() const { return _upperHeight; }
    const ArcadeGameViewBounds& View() const { return _view; }

private:
    void MoveObstacles(float deltaTime);
    void CheckAndRepositionObstacles();
    void CheckCollisionAndCheckpoint();
    void UpdateAcceleration(float deltaTime);
    Engine::Transform* Upper(int index) const;
    Engine::Transform* Lower(int index) const;

    Engine::Ref<Engine::Transform> _parentTransform;
    Engine::Ref<Engine::Transform> _batCollisionTransform;
    Core::Data::AssetsManager::AssetsManager* _assetsManager;
    Engine::RandomSource& _random;
    std::vector<Engine::Ref<FlappyBatObstacle>> _upperObstacles;
    std::vector<Engine::Ref<FlappyBatObstacle>> _lowerObstacles;
    std::vector<Engine::Vector3> _gapCenters;
    float _upperHeight = 0.0f, _lowerHeight1 = 0.0f, _lowerHeight2 = 0.0f;
    float _upperWidth = 0.0f, _lowerWidth1 = 0.0f, _lowerWidth2 = 0.0f;
    float _maxSpriteWidth = 0.0f;
    ArcadeGameViewBounds _view;
    bool _isMoving = false;
    int _activeObstacleIndex = 0;
    std::vector<float> _previousCentersX;
    float _lastSide = 0.0f;
    float _currentSpeed = 0.0f;
    float _accelerationTimer = 0.0f;
    int _checkpointsPassed = 0;
    bool _accelerationStarted = false;
    int _obstaclesCount = 0;

    float _gapSize = 0.0f;
    float _minVerticalShift = 0.0f;
    float _maxVerticalShift = 0.0f;
    float _spaceBetweenObstacles = 0.0f;
    float _obstaclesRandomFlipProbability = 0.0f;
    float _obstacleCollisionWidth = 0.0f;
    float _batCollisionSize = 0.0f;
    float _obstaclesMinSpeed = 0.0f;
    float _obstaclesMaxSpeed = 0.0f;
    float _startObstacleShift = 0.0f;
    float _accelerationTime = 0.0f;
    float _passObstacleOffset = 0.0f;
    int _accelerationStartCheckpoint = 0;
};

// The pair count for a view width: ceil(width / space) + 2, made even, at least 4.
int FlappyBatObstaclesCount(float viewWidth, float spaceBetweenObstacles);

}  // namespace Gameplay::ArcadeGames::FlappyBat
