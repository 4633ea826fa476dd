/*
 * Moves the bat under gravity and ends play when it leaves the view or the pillars report a hit.
 * Update feeds Step, which moves the bat first, then the pillars, then the drops, so pillar hits
 * are tested against the bat's new position. ActivateMoving is the common switch that starts and
 * halts all the moving parts together. SetSetup must come before Initialize, which needs the
 * camera, and Reset returns the scene to its starting state between runs.
 */
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGameController.h"

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/Animator.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatObstaclesController.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatRewardsController.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatSceneObjects.h"
#include "Gameplay/ArcadeGames/ParallaxController.h"
#include "Utils/AnimatorHashes.h"

namespace Gameplay::ArcadeGames::FlappyBat {

FlappyBatGameController::FlappyBatGameController() = default;
FlappyBatGameController::~FlappyBatGameController() = default;

void FlappyBatGameController::SetSetup(const Setup& setup) {
    // The scene objects are also copied into Refs, which the rest of the class reads with null
    // checks; the sounds, music and delay are read from the setup itself.
    _setup = setup;
    _arcadeGameCamera = setup.arcadeGameCamera;
    _parallaxController = setup.parallaxController;
    _obstaclesTransform = setup.obstaclesTransform;
    _rewardsTransform = setup.rewardsTransform;
}

void FlappyBatGameController::Initialize(
    const std::vector<GameShared::Static::Core::RewardCheckpoint>* rewardCheckpoints, FlappyBatGame* game,
    const GameShared::Static::Core::FlappyBatClientConfig& config,
    Core::Data::AssetsManager::AssetsManager* assetsManager, Engine::RandomSource& random) {
    _assetsManger = assetsManager;
    _characterStartPosition = {config.CharacterStartPositionX, config.CharacterStartPositionY};
    _gravity = config.Gravity;
    _jumpForce = config.JumpForce;
    _batCollisionSize = config.BatCollisionSize;

    auto* bat = _assetsManger->CreateObject(FlappyBatAssetIds::Character, GetTransform());
    _batTransform = bat->GetTransform();
    _batAnimator = bat->GetComponentInChildren<Engine::Animator>(true);
    auto* collisionCenter = bat->GetTransform()->Find(FlappyBatAssetIds::CollisionCenter);
    // Without a collision centre in the bat's asset, hits are tested at the bat's own origin.
    _batCollisionTransform = collisionCenter ? collisionCenter : bat->GetTransform();

    if (auto* parallax = _parallaxController.Get())
        parallax->Initialize(FlappyBatAssetIds::ParalaxBackground, _arcadeGameCamera.Get(),
                             config.ParalaxSpeed, 0.0f, nullptr, _assetsManger);

    _obstaclesController =
        std::make_unique<FlappyBatObstaclesController>(_obstaclesTransform.Get(), _assetsManger, random);
    // The camera's view bounds are taken here, so the camera must be present even though other
    // uses tolerate a missing one.
    _obstaclesController->Initialize(config, _arcadeGameCamera.Get());
    _obstaclesController->SetCharacterReference(_batCollisionTransform.Get());
    _collisionSubscription = _obstaclesController->OnCollisionDetected.Subscribe([this] { GameOver(); });
    _passSubscription =
        _obstaclesController->OnObstaclePassed.Subscribe([this](int i) { ObstaclePassed(i); });

    // Subscribed after this controller, so that on a pass the score is raised before the drops read it.
    _rewardsController = std::make_unique<FlappyBatRewardsController>(_rewardsTransform.Get(), _assetsManger);
    _rewardsController->Initialize(game, _obstaclesController.get(), this, rewardCheckpoints);

    // The gameplay camera stays in use until play begins.
    if (auto* camera = _arcadeGameCamera.Get()) camera->GetGameObject()->SetActive(false);
    // The pillars were already placed by their own Initialize, before the drops existed; this
    // places them again with both in being.
    Reset();
}

void FlappyBatGameController::SetAnimate(bool animate) {
    if (auto* animator = _batAnimator.Get()) animator->SetBool(Utils::AnimatorHashes::Animate, animate);
}

void FlappyBatGameController::Reset() {
    _verticalVelocity = 0.0f;
    SetAnimate(false);
    // Restores normal playback speed in case it was changed during the last run.
    if (auto* animator = _batAnimator.Get()) animator->SetSpeed(1.0f);
    if (auto* bat = _batTransform.Get())
        bat->SetPosition({_characterStartPosition.x, _characterStartPosition.y, 0.0f});
    // The bounds are the camera's height plus and minus its orthographic size: a camera at y 1
    // with size 5 gives a top of 6 and a bottom of -4.
    if (auto* camera = _arcadeGameCamera.Get()) {
        const float y = camera->GetTransform()->Position().y;
        _cameraTop = y + camera->OrthographicSize();
        _cameraBottom = y - camera->OrthographicSize();
    }
    if (auto* parallax = _parallaxController.Get()) parallax->Reset();
    if (_obstaclesController) _obstaclesController->Reset();
    if (_rewardsController) _rewardsController->Reset();
    ActivateMoving(false);
    // Cleared directly, so a reset during a pause raises no pause event.
    _isPaused = false;
}

void FlappyBatGameController::StartGame() {
    SetAnimate(true);
    ActivateMoving(true);
}

void FlappyBatGameController::StopGame() {
    ActivateMoving(false);
    SetAnimate(false);
}

// Also sets the running flag that Step checks, so a stopped or paused game does not advance.
void FlappyBatGameController::ActivateMoving(bool active) {
    _isGameRunning = active;
    if (auto* parallax = _parallaxController.Get()) parallax->SetIsMoving(active);
    if (_obstaclesController) _obstaclesController->SetIsMoving(active);
    if (_rewardsController) _rewardsController->SetIsMoving(active);
}

void FlappyBatGameController::OnTap() {
    // Replaces the velocity instead of adding to it, so each tap gives the same rise: with a jump
    // force of 5, a bat falling at -8 goes to 5.
    if (!_isPaused) _verticalVelocity = _jumpForce;
}

void FlappyBatGameController::SetRewardsAvailability(bool available) {
    if (_rewardsController) _rewardsController->SetRewardsAvailability(available);
}

void FlappyBatGameController::SetPaused(bool isPaused) {
    // A repeated request for the same state is ignored, so it raises no second event.
    if (isPaused == _isPaused) return;
    _isPaused = isPaused;
    // Pausing raises no event here; NotifyPauseActive announces it separately.
    if (isPaused) {
        SetAnimate(false);
        ActivateMoving(false);
        return;
    }
    OnPauseStateChanged.Invoke(false);
    if (_isGameRunning) {
        SetAnimate(true);
        ActivateMoving(true);
    }
}

void FlappyBatGameController::NotifyPauseActive() {
    if (_isPaused) OnPauseStateChanged.Invoke(true);
}

void FlappyBatGameController::Update() {
    Step(Engine::Time::DeltaTime());
}

void FlappyBatGameController::Step(float deltaTime) {
    if (!_isGameRunning) return;
    MoveBat(deltaTime);
    if (_obstaclesController) _obstaclesController->Update(deltaTime);
    if (_rewardsController) _rewardsController->Update(deltaTime);
}

void FlappyBatGameController::MoveBat(float deltaTime) {
    auto* bat = _batTransform.Get();
    if (!bat) return;
    // Velocity is updated before position. With gravity 10, velocity 5 and a step of 0.1, velocity
    // becomes 4 and the bat rises 0.4.
    _verticalVelocity -= _gravity * deltaTime;
    auto p = bat->Position();
    p.y += _verticalVelocity * deltaTime;
    bat->SetPosition(p);
    // Read after the move, since the collision point travels with the bat.
    if (auto* collision = _batCollisionTransform.Get()) CheckBatCollision(collision->Position());
}

void FlappyBatGameController::CheckBatCollision(Engine::Vector3 position) {
    const float half = _batCollisionSize / 2.0f;
    // Touching the edge exactly is allowed: with a top of 5 and a size of 1, the bat survives at
    // 4.5 and loses at 4.6.
    if (position.y + half > _cameraTop || position.y - half < _cameraBottom) {
        // Play is halted before listeners are told, so they see IsGameRunning as false. The
        // pillars are halted as well, which keeps the rest of this step from reporting another
        // hit.
        StopGame();
        OnGameOver.Invoke();
    }
}

void FlappyBatGameController::GameOver() {
    StopGame();
    OnGameOver.Invoke();
}

// Relays the pillars' event to this controller's listeners, among them the game's score.
void FlappyBatGameController::ObstaclePassed(int index) {
    OnObstaclePassed.Invoke(index);
}

void FlappyBatGameController::OnDestroy() {
    // The handlers capture this object, so they are dropped before the pillars are disposed.
    _collisionSubscription.Unsubscribe();
    _passSubscription.Unsubscribe();
    if (_obstaclesController) _obstaclesController->Dispose();
    _obstaclesController.reset();
    if (_rewardsController) _rewardsController->Dispose();
    _rewardsController.reset();
}

}  // namespace Gameplay::ArcadeGames::FlappyBat
