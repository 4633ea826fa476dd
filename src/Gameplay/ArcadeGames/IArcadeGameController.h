#pragma once

#include "Engine/Event.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Gameplay::ArcadeGames {

// The scene side of a running mini-game as the arcade games service drives it (implemented by the flying
// mini-game's controller). Main thread.
class IArcadeGameController {
public:
    virtual ~IArcadeGameController() = default;

    Engine::Event<int> OnObstaclePassed;
    Engine::Event<> OnGameOver;
    Engine::Event<bool> OnPauseStateChanged;

    // The mini-game's own camera, stacked as the base camera once play begins.
    virtual Engine::Camera* ArcadeGameCameraData() const = 0;
    virtual Engine::Transform* ControllerTransform() const = 0;
    virtual bool IsGameRunning() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void StartGame() = 0;
    virtual void StopGame() = 0;
    virtual void SetPaused(bool isPaused) = 0;
    // Announces a pause still in force (the play screen then shows its pause title).
    virtual void NotifyPauseActive() = 0;
};

}  // namespace Gameplay::ArcadeGames
