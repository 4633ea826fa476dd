/*
 * Gives the pillar and the drop cached access to their own components and turns the drop's states
 * into animator flags. Public methods call Cache first, so they work even before Awake has run.
 */
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatSceneObjects.h"

#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Transform.h"
#include "Utils/AnimatorHashes.h"

namespace Gameplay::ArcadeGames::FlappyBat {

Engine::Vector2 DrawnSpriteSize(const Engine::SpriteRenderer* renderer) {
    if (!renderer || !renderer->GetSprite()) return {};
    // Extents are half sizes: 0.75 at scale 1 gives a width of 1.5.
    const auto extents = renderer->GetSprite()->BoundsExtents();
    const auto scale = renderer->GetTransform()->LossyScale();
    return {extents.x * 2.0f * scale.x, extents.y * 2.0f * scale.y};
}

void FlappyBatObstacle::Cache() {
    // The transform doubles as the "done" mark, so a renderer missing at the first call is not
    // looked up later.
    if (_cachedTransform) return;
    _cachedTransform = GetTransform();
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

Engine::Transform* FlappyBatObstacle::CachedTransform() {
    Cache();
    return _cachedTransform;
}

Engine::Vector2 FlappyBatObstacle::SpriteSize() {
    Cache();
    return DrawnSpriteSize(_spriteRenderer.Get());
}

void FlappyBatReward::Cache() {
    if (_cachedTransform) return;
    _cachedTransform = GetTransform();
    _animator = GetComponent<Engine::Animator>();
}

Engine::Transform* FlappyBatReward::CachedTransform() {
    Cache();
    return _cachedTransform;
}

void FlappyBatReward::Show() {
    Cache();
    if (auto* animator = _animator.Get()) animator->SetBool(Utils::AnimatorHashes::StateShown, true);
}

void FlappyBatReward::Hide() {
    Cache();
    if (auto* animator = _animator.Get()) {
        // Clears the collect flag as well, since PlayReward leaves it on and the same drop is
        // reused.
        animator->SetBool(Utils::AnimatorHashes::StateShown, false);
        animator->SetBool(Utils::AnimatorHashes::Animate, false);
    }
}

void FlappyBatReward::PlayReward() {
    Cache();
    if (auto* animator = _animator.Get()) {
        animator->SetBool(Utils::AnimatorHashes::Animate, true);
        // Shown goes off while Animate stays on, which tells a collected drop from a hidden one.
        animator->SetBool(Utils::AnimatorHashes::StateShown, false);
    }
}

}  // namespace Gameplay::ArcadeGames::FlappyBat
