#pragma once

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Meta::CameraManager {

// The camera stack, a scene component referenced by App (App::CameraManager()). Built out by the camera
// subsystem.
class CameraManager : public Engine::Component {
public:
    // The camera that renders the UI canvas.
    Engine::Camera* UICamera() const { return _uiCamera.Get(); }
    void SetUICamera(Engine::Camera* camera) { _uiCamera = camera; }
    // The camera that follows the player in a location; nullptr outside one.
    Engine::Camera* GameplayCamera() const { return _gameplayCamera.Get(); }
    void SetGameplayCamera(Engine::Camera* camera) { _gameplayCamera = camera; }

private:
    Engine::Ref<Engine::Camera> _uiCamera;
    Engine::Ref<Engine::Camera> _gameplayCamera;
};

}  // namespace Meta::CameraManager
