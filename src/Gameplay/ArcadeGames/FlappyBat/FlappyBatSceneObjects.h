#pragma once
// The scene pieces of the flying mini-game: a pillar, a blood drop, and the asset ids of everything the game
// creates. The objects are made once per started game and moved, shown and hidden afterwards.

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Transform.h"

namespace Gameplay::ArcadeGames::FlappyBat {

struct FlappyBatAssetIds {
    static constexpr const char* GameContainer = "FlappyBatGameContainer";
    static constexpr const char* Character = "FlappyBatCharacter";
    static constexpr const char* CollisionCenter = "CollisionCenter";
    static constexpr const char* ParalaxBackground = "FlappyBatParalaxBackground";
    static constexpr const char* PillarTop = "FlappyBatPillarTop";
    static constexpr const char* PillarBottom1 = "FlappyBatPillarBottom_1";
    static constexpr const char* PillarBottom2 = "FlappyBatPillarBottom_2";
    static constexpr const char* RewardBloodDrop = "FlappyBatRewardBloodDrop";
};

// The drawn size of a sprite renderer's sprite in world units; (0, 0) without a sprite.
Engine::Vector2 DrawnSpriteSize(const Engine::SpriteRenderer* renderer);

// One pillar; its position is its bottom edge.
class FlappyBatObstacle : public Engine::Component {
public:
    Engine::Transform* CachedTransform();
    Engine::Vector2 SpriteSize();

protected:
    void Awake() override { Cache(); }

private:
    void Cache();

    Engine::Transform* _cachedTransform = nullptr;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

// The blood drop shown in the gap of a pair whose passing reaches a reward checkpoint.
class FlappyBatReward : public Engine::Component {
public:
    Engine::Transform* CachedTransform();
    bool HasReward() const { return _hasReward; }
    void SetHasReward(bool hasReward) { _hasReward = hasReward; }
    void Show();
    void Hide();
    // The collect animation.
    void PlayReward();

protected:
    void Awake() override { Cache(); }

private:
    void Cache();

    Engine::Transform* _cachedTransform = nullptr;
    Engine::Ref<Engine::Animator> _animator;
    bool _hasReward = false;
};

}  // namespace Gameplay::ArcadeGames::FlappyBat
