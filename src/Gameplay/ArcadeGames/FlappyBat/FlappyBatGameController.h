/*
 * Declares the component that joins the scene's parts to the game. Calls run in the order
 * SetSetup, Initialize, StartGame, then a Step per frame until StopGame or a game over, with Reset
 * before another run. Taps only change the vertical velocity; the next Step turns it into
 * movement. Helpers for pillars and drops are owned here, while the bat, camera and background are
 * scene objects held through Refs.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/Media/MusicId.h"
#include "Engine/Animator.h"
#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Gameplay/ArcadeGames/IArcadeGameController.h"
#include "Gameplay/ArcadeGames/ParallaxController.h"
#include "Network/ClientEnums/SoundId.h"
#include "Network/GameShared/Static/Core/ArcadeGamesStatic.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"

namespace Core::Data::AssetsManager {
class AssetsManager;
}
namespace Engine {
class RandomSource;
}

namespace Gameplay::ArcadeGames::FlappyBat {

class FlappyBatGame;
class FlappyBatObstaclesController;
class FlappyBatRewardsController;

// The flying mini-game's scene component on its container: the bat's physics each frame, the view bounds,
// pause and resume, and the obstacles, drops and background it creates once and drives. Units are world
// units of its orthographic camera and seconds of scaled game time. Main thread.
class FlappyBatGameController : public Engine::Component, public IArcadeGameController {
public:
    // What the container asset sets.
    struct Setup {
        // Needed by Initialize, which measures the pillars' view from it.
        Engine::Camera* arcadeGameCamera = nullptr;
        // Optional: without it the game runs with no scrolling background.
        ParallaxController* parallaxController = nullptr;
        Engine::Transform* obstaclesTransform = nullptr;
        Engine::Transform* rewardsTransform = nullptr;
        Core::Media::SoundId tapSoundId = Core::Media::SoundId::FlappyBat_sfx_tap;
        Core::Media::SoundId collectRewardSoundId = Core::Media::SoundId::FlappyBat_sfx_pick;
        Core::Media::SoundId gameOverSoundId = Core::Media::SoundId::FlappyBat_game_over_jingle;
        Core::Media::MusicId startMenuMusicId = Core::Media::MusicId::FlappyBat_start_menu;
        Core::Media::MusicId playLevelMusicId = Core::Media::MusicId::FlappyBat_play_level;
        float musicDelayAtGameOverScreen = 8.0f;
    };
    // Defined in the source file, where the pillar and drop types are complete; the unique_ptr
    // members need that to delete them.
    FlappyBatGameController();
    ~FlappyBatGameController() override;

    void SetSetup(const Setup& setup);

    // Creates the bat, the background, the pillars and the drops, then resets. The assets manager and the
    // random source outlive the controller.
    void Initialize(const std::vector<GameShared::Static::Core::RewardCheckpoint>* rewardCheckpoints,
                    FlappyBatGame* game, const GameShared::Static::Core::FlappyBatClientConfig& config,
                    Core::Data::AssetsManager::AssetsManager* assetsManager, Engine::RandomSource& random);

    // IArcadeGameController
    Engine::Camera* ArcadeGameCameraData() const override { return _arcadeGameCamera.Get(); }
    Engine::Transform* ControllerTransform() const override { return GetTransform(); }
    // Also false while paused, because pausing halts movement through the same flag.
    bool IsGameRunning() const override { return _isGameRunning; }
    bool IsPaused() const override { return _isPaused; }
    void StartGame() override;
    void StopGame() override;
    void SetPaused(bool isPaused) override;
    // Raises the pause event with true, but only if the game is still paused when it is called.
    void NotifyPauseActive() override;

    // Leaves the game stopped and unpaused with the bat at its start position; StartGame is needed
    // to move again.
    void Reset();
    void ActivateMoving(bool active);
    // Ignored while paused. It does not check that play is running, so a tap before StartGame
    // leaves its velocity for the first step.
    void OnTap();
    // Passed on to the drops; does nothing before Initialize has created them.
    void SetRewardsAvailability(bool available);
    // One frame of play (Update runs it with the frame's scaled elapsed time).
    void Step(float deltaTime);

    Engine::Transform* BatTransform() const { return _batTransform.Get(); }
    // The bat's collision centre, or the bat's own transform when its asset has none.
    Engine::Transform* BatCollisionTransform() const { return _batCollisionTransform.Get(); }
    Engine::Animator* BatAnimator() const { return _batAnimator.Get(); }
    float VerticalVelocity() const { return _verticalVelocity; }
    FlappyBatObstaclesController* ObstaclesController() const { return _obstaclesController.get(); }
    FlappyBatRewardsController* RewardsController() const { return _rewardsController.get(); }
    ParallaxController* Parallax() const { return _parallaxController.Get(); }
    float MusicDelayAtGameOverScreen() const { return _setup.musicDelayAtGameOverScreen; }
    Core::Media::SoundId TapSoundId() const { return _setup.tapSoundId; }
    Core::Media::SoundId CollectRewardSoundId() const { return _setup.collectRewardSoundId; }
    Core::Media::SoundId GameOverSoundId() const { return _setup.gameOverSoundId; }
    Core::Media::MusicId StartMenuMusicId() const { return _setup.startMenuMusicId; }
    Core::Media::MusicId PlayLevelMusicId() const { return _setup.playLevelMusicId; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void MoveBat(float deltaTime);
    // Tests only the top and bottom of the view; pillar hits come from the obstacles controller.
    void CheckBatCollision(Engine::Vector3 position);
    void GameOver();
    void ObstaclePassed(int index);
    void SetAnimate(bool animate);

    // Its raw scene pointers are not read after SetSetup; the Refs below take their place.
    Setup _setup;
    Engine::Ref<Engine::Camera> _arcadeGameCamera;
    Engine::Ref<ParallaxController> _parallaxController;
    Engine::Ref<Engine::Transform> _obstaclesTransform;
    Engine::Ref<Engine::Transform> _rewardsTransform;

    Engine::Ref<Engine::Transform> _batTransform;
    Engine::Ref<Engine::Transform> _batCollisionTransform;
    Engine::Ref<Engine::Animator> _batAnimator;
    // Not owned; used to create the bat and handed to the helpers.
    Core::Data::AssetsManager::AssetsManager* _assetsManger = nullptr;
    Engine::Vector2 _characterStartPosition;
    // The drops controller is given a raw pointer to this object, so this one is created first.
    std::unique_ptr<FlappyBatObstaclesController> _obstaclesController;
    std::unique_ptr<FlappyBatRewardsController> _rewardsController;
    // These subscriptions listen to the pillars and are ended in OnDestroy.
    Engine::Subscription _collisionSubscription;
    Engine::Subscription _passSubscription;
    bool _isGameRunning = false;
    float _gravity = 0.0f;
    float _jumpForce = 0.0f;
    // World units per second, positive upwards; gravity lowers it each step and a tap sets it to
    // the jump force.
    float _verticalVelocity = 0.0f;
    // View edges in world height, refreshed by Reset and not during play.
    float _cameraTop = 0.0f;
    float _cameraBottom = 0.0f;
    // Side of the square around the collision point; half of it is applied on each side.
    float _batCollisionSize = 0.0f;
    bool _isPaused = false;
};

}  // namespace Gameplay::ArcadeGames::FlappyBat
