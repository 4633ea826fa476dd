/*
 * Builds the mini-game's objects in code, choosing by asset id. FlappyBatPrefabs::Make compares
 * the id with the known ones and uses small helpers to assemble a game object with its sprite,
 * animator and script components under the given parent. The container is the one composite: it
 * creates its camera and parent nodes itself and hands them to the game controller. Component
 * order matters for the pillars and the drop, whose scripts look up their sibling components once.
 */
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatPrefabs.h"

#include <memory>

#include "Engine/Animator.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Transform.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGameController.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatSceneObjects.h"
#include "Gameplay/ArcadeGames/ParallaxController.h"

namespace Gameplay::ArcadeGames::FlappyBat {

namespace {

constexpr float PixelsPerUnit = 100.0f;

Engine::GameObject* MakeSprite(const std::string& id, Engine::Transform* parent, float width, float height) {
    auto* object = Engine::GameObject::Create(id, parent);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    // The rect is in pixels and is divided again by PixelsPerUnit when drawn: a width of 1.5 gives
    // 150 pixels, which is 1.5 world units at scale 1.
    renderer->SetSprite(std::make_shared<Engine::Sprite>(
        id, Engine::Rect(0.0f, 0.0f, width * PixelsPerUnit, height * PixelsPerUnit), Engine::Vector2{},
        PixelsPerUnit));
    return object;
}

// Both flags are driven by FlappyBatReward, so the drop needs withShown; the bat is made with
// Animate alone.
void AddFlapAnimator(Engine::GameObject* object, bool withShown) {
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->AddParameter("Animate", Engine::AnimatorControllerParameterType::Bool);
    if (withShown) animator->AddParameter("Shown", Engine::AnimatorControllerParameterType::Bool);
}

Engine::GameObject* MakeContainer(const std::string& id, Engine::Transform* parent) {
    auto* container = Engine::GameObject::Create(id, parent);
    auto* cameraObject = Engine::GameObject::Create("ArcadeGameCamera", container->GetTransform());
    cameraObject->GetTransform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(FlappyBatPrefabs::CameraOrthographicSize);
    auto* background = Engine::GameObject::Create("Background", container->GetTransform());
    auto* parallax = background->AddComponent<ParallaxController>();
    auto* obstacles = Engine::GameObject::Create("Obstacles", container->GetTransform());
    auto* rewards = Engine::GameObject::Create("Rewards", container->GetTransform());
    auto* controller = container->AddComponent<FlappyBatGameController>();
    // The controller already exists when it receives these references, so its constructor can't
    // rely on them. Pillars and drops get separate parents, which lets each group be created under
    // its own node.
    FlappyBatGameController::Setup setup;
    setup.arcadeGameCamera = camera;
    setup.parallaxController = parallax;
    setup.obstaclesTransform = obstacles->GetTransform();
    setup.rewardsTransform = rewards->GetTransform();
    controller->SetSetup(setup);
    return container;
}

}  // namespace

Engine::GameObject* FlappyBatPrefabs::Make(const std::string& id, Engine::Transform* parent) {
    if (id == FlappyBatAssetIds::GameContainer) return MakeContainer(id, parent);
    if (id == FlappyBatAssetIds::Character) {
        auto* bat = MakeSprite(id, parent, 0.6f, 0.6f);
        AddFlapAnimator(bat, false);
        // A child of the bat, so it follows the bat's movement. It has no branch of its own here:
        // asking Make for this id returns nullptr.
        Engine::GameObject::Create(FlappyBatAssetIds::CollisionCenter, bat->GetTransform());
        return bat;
    }
    if (id == FlappyBatAssetIds::PillarTop || id == FlappyBatAssetIds::PillarBottom1 ||
        id == FlappyBatAssetIds::PillarBottom2) {
        // The pillars differ in height alone: the top one and the first bottom one are 8 units
        // high, the second bottom one 7.
        const float height = id == FlappyBatAssetIds::PillarTop       ? PillarTopHeight
                             : id == FlappyBatAssetIds::PillarBottom1 ? PillarBottom1Height
                                                                      : PillarBottom2Height;
        auto* pillar = MakeSprite(id, parent, PillarWidth, height);
        // Added after the sprite renderer on purpose: FlappyBatObstacle caches the renderer on its
        // first lookup and doesn't search again, so the reverse order could leave it without a
        // size. The same holds for the drop's animator and FlappyBatReward below.
        pillar->AddComponent<FlappyBatObstacle>();
        return pillar;
    }
    if (id == FlappyBatAssetIds::RewardBloodDrop) {
        auto* drop = MakeSprite(id, parent, 0.5f, 0.7f);
        AddFlapAnimator(drop, true);
        drop->AddComponent<FlappyBatReward>();
        return drop;
    }
    if (id == FlappyBatAssetIds::ParalaxBackground)
        return MakeSprite(id, parent, BackgroundWidth, BackgroundHeight);
    return nullptr;
}

}  // namespace Gameplay::ArcadeGames::FlappyBat
