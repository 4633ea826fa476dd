/*
 * Runs a fixed ring of pillar pairs that slide left past the bat, reusing each pair on the right
 * once it has left the view. Update records the old positions, moves, recycles, tests for passes
 * and hits, and only then changes the speed, so a new speed applies from the next step. Passes and
 * hits go out as events, and the active index marks the pair the bat has to pass next. Initialize
 * must run before anything else, and the collision transform must be set for passes and hits to be
 * found.
 */
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatObstaclesController.h"

#include <algorithm>
#include <cmath>

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Transform.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatSceneObjects.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"

namespace Gameplay::ArcadeGames::FlappyBat {

// Enough pairs to span the view plus two spare, rounded up to an even number, at least 4. A view
// 18 wide with spacing 4 gives 5 + 2 = 7, so 8. The even count keeps the two bottom pillar kinds
// alternating where the ring wraps from the last index to 0.
int FlappyBatObstaclesCount(float viewWidth, float spaceBetweenObstacles) {
    int count =
        spaceBetweenObstacles > 0.0f ? static_cast<int>(std::ceil(viewWidth / spaceBetweenObstacles)) + 2 : 4;
    if (count % 2 != 0) ++count;
    return std::max(4, count);
}

FlappyBatObstaclesController::FlappyBatObstaclesController(
    Engine::Transform* parentTransform, Core::Data::AssetsManager::AssetsManager* assetsManager,
    Engine::RandomSource& random)
    : _parentTransform(parentTransform), _assetsManager(assetsManager), _random(random) {}

// The camera must not be null, and the pillar assets must carry FlappyBatObstacle, since the sizes
// are read from them directly.
void FlappyBatObstaclesController::Initialize(const GameShared::Static::Core::FlappyBatClientConfig& config,
                                              Engine::Camera* camera) {
    _gapSize = config.GapSize;
    _minVerticalShift = config.MinVerticalShift;
    _maxVerticalShift = config.MaxVerticalShift;
    _spaceBetweenObstacles = config.SpaceBetweenObstacles;
    _obstaclesRandomFlipProbability = config.ObstaclesRandomFlipProbability;
    _obstacleCollisionWidth = config.ObstacleCollisionWidth;
    _batCollisionSize = config.BatCollisionSize;
    _obstaclesMinSpeed = config.ObstaclesMinSpeed;
    _obstaclesMaxSpeed = config.ObstaclesMaxSpeed;
    _startObstacleShift = config.StartObstacleShift;
    _accelerationTime = config.AccelerationTime;
    _passObstacleOffset = config.PassObstacleOffset;
    _accelerationStartCheckpoint = config.AccelerationStartCheckpoint;
    // Measured once; later resets and recycling keep using these bounds.
    _view = ArcadeGameViewBounds::Of(*camera);

    _obstaclesCount = FlappyBatObstaclesCount(_view.Width(), _spaceBetweenObstacles);
    const auto count = static_cast<std::size_t>(_obstaclesCount);
    _upperObstacles.resize(count);
    _lowerObstacles.resize(count);
    _gapCenters.assign(count, {});
    _previousCentersX.assign(count, 0.0f);
    auto* parent = _parentTransform.Get();
    for (int i = 0; i < _obstaclesCount; ++i) {
        auto* upper = _assetsManager->CreateObject(FlappyBatAssetIds::PillarTop, parent)
                          ->GetComponent<FlappyBatObstacle>();
        auto* lower =
            _assetsManager
                ->CreateObject(
                    i % 2 == 0 ? FlappyBatAssetIds::PillarBottom1 : FlappyBatAssetIds::PillarBottom2, parent)
                ->GetComponent<FlappyBatObstacle>();
        _upperObstacles[static_cast<std::size_t>(i)] = upper;
        _lowerObstacles[static_cast<std::size_t>(i)] = lower;
        // The first two pairs cover both bottom kinds, so their sizes serve for the whole ring.
        // The count of at least 4 means both are reached.
        if (i == 0) {
            const auto upperSize = upper->SpriteSize();
            const auto lowerSize = lower->SpriteSize();
            _upperHeight = upperSize.y;
            _upperWidth = upperSize.x;
            _lowerHeight1 = lowerSize.y;
            _lowerWidth1 = lowerSize.x;
        } else if (i == 1) {
            const auto lowerSize = lower->SpriteSize();
            _lowerHeight2 = lowerSize.y;
            _lowerWidth2 = lowerSize.x;
        }
    }
    // The widest sprite decides when a pair is fully out of view, so no kind is recycled while
    // part of it still shows.
    _maxSpriteWidth = std::max({_upperWidth, _lowerWidth1, _lowerWidth2});
    Reset();
}

// The index must lie in the ring; it is not checked. Null means the pillar object is gone, and the
// position getters then return 0.
Engine::Transform* FlappyBatObstaclesController::Upper(int index) const {
    auto* obstacle = _upperObstacles[static_cast<std::size_t>(index)].Get();
    return obstacle ? obstacle->CachedTransform() : nullptr;
}

Engine::Transform* FlappyBatObstaclesController::Lower(int index) const {
    auto* obstacle = _lowerObstacles[static_cast<std::size_t>(index)].Get();
    return obstacle ? obstacle->CachedTransform() : nullptr;
}

float FlappyBatObstaclesController::UpperX(int index) const {
    auto* upper = Upper(index);
    return upper ? upper->Position().x : 0.0f;
}

float FlappyBatObstaclesController::UpperY(int index) const {
    auto* upper = Upper(index);
    return upper ? upper->Position().y : 0.0f;
}

float FlappyBatObstaclesController::LowerY(int index) const {
    auto* lower = Lower(index);
    return lower ? lower->Position().y : 0.0f;
}

void FlappyBatObstaclesController::Reset() {
    _activeObstacleIndex = 0;
    _currentSpeed = _obstaclesMinSpeed;
    _accelerationTimer = 0.0f;
    _checkpointsPassed = 0;
    _accelerationStarted = false;
    // A start shift of 0.5 or less puts the first pair at the centre of the view and 1 or more at
    // its right edge. With a view from -9 to 9, 0.75 gives 4.5.
    const float x0 =
        (_view.left + _view.right) / 2.0f +
        (_view.right - _view.left) / 2.0f * std::clamp((_startObstacleShift - 0.5f) * 2.0f, 0.0f, 1.0f);
    for (int i = 0; i < _obstaclesCount; ++i) {
        PositionObstaclePair(i, x0 + static_cast<float>(i) * _spaceBetweenObstacles);
        _previousCentersX[static_cast<std::size_t>(i)] = UpperX(i);
    }
}

void FlappyBatObstaclesController::PositionObstaclePair(int index, float x) {
    // The shift is measured from the middle of the view, so 0 centres the gap.
    float shift = _random.Range(_minVerticalShift, _maxVerticalShift);
    if (_obstaclesRandomFlipProbability > 0.0f)
        shift =
            ApplySideBalancing(shift, _minVerticalShift, _maxVerticalShift, _obstaclesRandomFlipProbability);
    const float half = _gapSize / 2.0f;
    float c = (_view.top + _view.bottom) / 2.0f + shift;
    // Keeps the whole gap inside the view: with a view from -5 to 5 and a gap of 3, the centre
    // stays within -3.5 to 3.5. If the gap is taller than the view, the lower limit wins.
    if (c > _view.top - half) c = _view.top - half;
    if (c < _view.bottom + half) c = _view.bottom + half;
    // A pillar's position is its bottom edge. With centre 1, gap 3 and a lower height of 6, the
    // upper pillar starts at 2.5 and the lower one at -6.5, so its top is at -0.5.
    if (auto* upper = Upper(index)) upper->SetPosition({x, c + half, 0.0f});
    if (auto* lower = Lower(index)) lower->SetPosition({x, c - half - LowerHeight(index), 0.0f});
    _gapCenters[static_cast<std::size_t>(index)] = {x, c, 0.0f};
    // Raised after both pillars and the stored centre are updated, so listeners read the new
    // place.
    OnObstacleHeightChanged.Invoke(index, c);
}

// Makes long streaks of gaps on one side of the middle less likely. A value on the same side as
// the last one is mirrored with the given probability: in a range of 0 to 4, 3.5 becomes 0.5. A
// value exactly in the middle counts as the upper side.
float FlappyBatObstaclesController::ApplySideBalancing(float value, float min, float max,
                                                       float flipProbability) {
    const float mid = (min + max) / 2.0f;
    float side = value < mid ? -1.0f : 1.0f;
    // Zero means no side has been drawn yet, so the first value is not flipped.
    const bool sameSide =
        _lastSide != 0.0f &&
        std::fabs(_lastSide - side) <= 0.000001f * std::max(std::fabs(_lastSide), std::fabs(side));
    // The second draw is taken only on a repeated side, so the number of draws per pair varies
    // with the results.
    if (sameSide && _random.Range(0.0f, 1.0f) < flipProbability) {
        value = std::clamp(2.0f * mid - value, min, max);
        side = -side;
    }
    // Stores the side after any flip, so the next pair is compared with the gap really placed.
    _lastSide = side;
    return value;
}

void FlappyBatObstaclesController::Update(float deltaTime) {
    if (!_isMoving) return;
    // The pass test needs both the position before the move and the one after it.
    for (int i = 0; i < _obstaclesCount; ++i) _previousCentersX[static_cast<std::size_t>(i)] = UpperX(i);
    MoveObstacles(deltaTime);
    CheckAndRepositionObstacles();
    CheckCollisionAndCheckpoint();
    UpdateAcceleration(deltaTime);
}

void FlappyBatObstaclesController::MoveObstacles(float deltaTime) {
    const float dx = _currentSpeed * deltaTime;
    for (int i = 0; i < _obstaclesCount; ++i) {
        for (auto* pillar : {Upper(i), Lower(i)}) {
            if (!pillar) continue;
            auto p = pillar->Position();
            p.x -= dx;
            pillar->SetPosition(p);
        }
        // Only x follows the pillars; the centre's height stays as placed until the pair is
        // reused.
        _gapCenters[static_cast<std::size_t>(i)].x = UpperX(i);
    }
}

void FlappyBatObstaclesController::CheckAndRepositionObstacles() {
    if (_obstaclesCount == 0) return;
    int leftmost = 0;
    float rightmostX = UpperX(0);
    for (int i = 1; i < _obstaclesCount; ++i) {
        const float x = UpperX(i);
        if (x < UpperX(leftmost)) leftmost = i;
        rightmostX = std::max(rightmostX, x);
    }
    // At most one pair is recycled per step, once its right edge reaches the left side of the
    // view. With the left side at -9 and a widest sprite of 2, that happens at x -10.
    if (UpperX(leftmost) + _maxSpriteWidth / 2.0f > _view.left) return;
    // Placed relative to the rightmost pair and not the view's edge, which keeps the spacing even
    // whatever the step length.
    PositionObstaclePair(leftmost, rightmostX + _spaceBetweenObstacles);
    _previousCentersX[static_cast<std::size_t>(leftmost)] = UpperX(leftmost);
}

void FlappyBatObstaclesController::CheckCollisionAndCheckpoint() {
    auto* bat = _batCollisionTransform.Get();
    if (!bat || _obstaclesCount == 0) return;
    const auto position = bat->Position();
    const float bx = position.x;
    const float by = position.y;
    const float s = _batCollisionSize / 2.0f;
    const float w = _obstacleCollisionWidth / 2.0f;
    // Checks only the pairs near the active one; the pair behind it may still overlap the bat
    // after being passed. Adding the count keeps the index from going negative: with 6 pairs,
    // active index 0 and no pass in this step, the indices are 5, 0 and 1.
    for (int k = -1; k <= 1; ++k) {
        const int i = (_activeObstacleIndex + _obstaclesCount + k) % _obstaclesCount;
        const float x = UpperX(i);
        if (k == 0) {
            const float line = bx + _passObstacleOffset;
            // True only on the step that crosses the line, so a pass counts once. With the bat at
            // -3 and an offset of 0.5 the line is -2.5, and a move from -2.4 to -2.6 counts.
            if (_previousCentersX[static_cast<std::size_t>(i)] > line && x <= line) {
                OnObstaclePassed.Invoke(i);
                _activeObstacleIndex = (i + 1) % _obstaclesCount;
                ++_checkpointsPassed;
                // The flag lets only the first qualifying pass start the ramp; later passes do not
                // restart the timer.
                if (_checkpointsPassed >= _accelerationStartCheckpoint && !_accelerationStarted) {
                    _accelerationStarted = true;
                    _accelerationTimer = 0.0f;
                }
            }
        }
        // Bat and pillars are compared as boxes, and touching edges count as a hit. The width
        // comes from the config, not from the sprite.
        if (bx + s >= x - w && bx - s <= x + w) {
            const float u = UpperY(i);
            const float l = LowerY(i);
            const bool touchesUpper = by + s >= u && by - s <= u + _upperHeight;
            const bool touchesLower = by + s >= l && by - s <= l + LowerHeight(i);
            if (touchesUpper || touchesLower) {
                OnCollisionDetected.Invoke();
                // Ends the loop so that one step reports one hit at most.
                return;
            }
        }
    }
}

void FlappyBatObstaclesController::UpdateAcceleration(float deltaTime) {
    if (!_accelerationStarted) return;
    // With no ramp time the speed jumps straight to the maximum, which also avoids dividing by
    // zero below.
    if (_accelerationTime <= 0.0f) {
        _currentSpeed = _obstaclesMaxSpeed;
        return;
    }
    if (_accelerationTimer >= _accelerationTime) return;
    _accelerationTimer += deltaTime;
    // Speed rises linearly from minimum to maximum: from 2 to 4 over 10 seconds, it is 3 after 5
    // seconds.
    _currentSpeed =
        _accelerationTimer >= _accelerationTime
            ? _obstaclesMaxSpeed
            : _obstaclesMinSpeed + (_obstaclesMaxSpeed - _obstaclesMinSpeed) *
                                       std::clamp(_accelerationTimer / _accelerationTime, 0.0f, 1.0f);
}

// Listeners are cleared first, then the pillars still alive are destroyed. Emptying the pools
// means a second call has nothing left to destroy.
void FlappyBatObstaclesController::Dispose() {
    OnCollisionDetected.Clear();
    OnObstaclePassed.Clear();
    OnObstacleHeightChanged.Clear();
    _isMoving = false;
    if (!_assetsManager) return;
    for (auto* pool : {&_upperObstacles, &_lowerObstacles})
        for (auto& obstacle : *pool)
            if (auto* alive = obstacle.Get()) _assetsManager->DestroyObject(alive->GetGameObject());
    _upperObstacles.clear();
    _lowerObstacles.clear();
}

}  // namespace Gameplay::ArcadeGames::FlappyBat
