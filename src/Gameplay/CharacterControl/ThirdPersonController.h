#pragma once

// The player's third-person movement in a location: each frame gravity, the fall out of the world (back to
// where the character started), the ground test, then the walk from the stick, relative to the gameplay
// camera, with an eased speed and the body turned towards the walking direction, through the kinematic
// character controller of the same object; the avatar's animations (once handed over) get the speed as a
// fraction of the move speed, and the follow camera swings back behind the avatar while it walks (never
// horizontally while it walks towards the camera). It also gives the follow camera its look axes; fast runs
// switch the leg trails on. Main thread.

#include <cstdint>
#include <memory>

#include "Engine/CharacterController.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Physics.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/CharacterControl/CharacterSpeedEffect.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/CharacterControl/PlayerCameraRecentering.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Utils/ObservableVars/Observable.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace Core::Gameplay::Properties {
class PlayerPropertiesController;
}

namespace Gameplay::CharacterControl {

class CharacterInputs;

class ThirdPersonController : public Engine::Component, public Engine::IInputAxisProvider {
public:
    // Tuning.
    float _rotationSmoothTime = 0.12f;
    float _speedChangeRate = 10.0f;
    float _gravity = -15.0f;
    float _terminalVelocity = 53.0f;
    // The ground test: a sphere of _groundedRadius whose centre is _groundedOffset below the feet.
    bool _grounded = true;
    float _groundedOffset = -0.14f;
    float _groundedRadius = 0.28f;
    std::uint32_t _groundLayers = Engine::Physics::AllLayers;
    // The point the follow camera orbits, and the follow camera.
    Engine::Ref<Engine::Transform> _cameraTarget;
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    // The player's actor, whose state gates the input; the same object's when unset at start.
    Core::Gameplay::ActorSystem::IActor* _actor = nullptr;
    bool _isMoveAvailabe = true;
    PlayerCameraRecentering _cameraRecentering;
    // The eased camera speed above which the camera recenters.
    float _minSpeedRecentering = 0.01f;
    // The fast-run effect (none: nothing to switch).
    Engine::Ref<CharacterSpeedEffect> _characterSpeedEffect;
    // The speeds; the gameplay services' controller when unset at start.
    std::shared_ptr<Core::Gameplay::Properties::PlayerPropertiesController> _playerPropertiesController;

    // Below this height the character has fallen out of the world.
    static constexpr float OutOfWorldHeight = -100.0f;
    // The squared look input below which there is none.
    static constexpr float _threshold = 0.01f;

    Engine::Transform* CameraTarget() const { return _cameraTarget.Get(); }
    Engine::VirtualCamera* VirtualCamera() const { return _virtualCamera.Get(); }
    // The kinematic character controller of the same object (known once started).
    Engine::CharacterController* Controller() const { return _controller.Get(); }

    // The character controller is enabled and the actor is in its Main state.
    bool IsInputAvailable() const;
    // Forbidden movement still reads the input, turns the body and eases the speed, but moves nothing (no
    // fall either).
    void SetMoveAvailabe(bool value) { _isMoveAvailabe = value; }
    // The avatar's animations, after each build of its model (nullptr: none).
    void InitializeAnimator(LocationCharacterAnimationsView* animator);
    bool HasAnimator() const { return _animator.Get() != nullptr; }
    // Stops the speed (and the walking animation).
    void ResetSpeed();
    // The look axis for the follow camera: look.x (axis 0) or look.y (any other) times the frame time; 0
    // without input or below the threshold.
    float GetAxisValue(int axis) const override;
    float CamSpeed() const { return _camSpeed; }

    // The current horizontal speed, announced on every change.
    Utils::ObservableVars::Observable<float>& CurrentSpeed() { return _speed; }
    float MoveSpeed() const { return _moveSpeed; }
    bool IsSpeedEffectActive() const { return _isSpeedEffectActive; }
    Engine::Vector3 StartPosition() const { return _startPosition; }

    // Editor aid for the selected object: the ground-test sphere at its test position, green while grounded,
    // red otherwise. No editor runs the headless client, so only tools and tests call it.
    void DrawGizmosSelected() const;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyGravity(float deltaTime);
    Engine::Vector3 GroundTestCentre() const;
    bool GroundTouched() const;
    void Move(float deltaTime);
    void TurnBody(Engine::Vector2 move, float deltaTime, bool& backwards);
    float TargetSpeed(Engine::Vector2 move) const;
    void OnSpeedChanged(float speed);
    Tasks::Task<void> ResetToStartAsync();

    Engine::Ref<Engine::CharacterController> _controller;
    Engine::Ref<LocationCharacterAnimationsView> _animator;
    CharacterInputs* _input = nullptr;
    Engine::Ref<Engine::Transform> _mainCamera;
    Engine::Transform* _transform = nullptr;
    float _moveSpeed = 0.0f;
    Utils::ObservableVars::Observable<float> _speed{"PlayerCurrentSpeed", 0.0f};
    float _camSpeed = 0.0f;
    float _camSpeedVel = 0.0f;
    float _targetRotation = 0.0f;
    float _rotationVelocity = 0.0f;
    float _verticalVelocity = 0.0f;
    Engine::Vector3 _startPosition;
    Engine::Quaternion _startRotation;
    bool _isSpeedEffectActive = false;
    bool _started = false;
    std::unique_ptr<Tasks::CancellationTokenSource> _cancellationTokenSource;
    Engine::Subscription _moveSpeedChanged;
    Engine::Subscription _speedChanged;
};

// Offers the look axes of a third-person controller to a virtual camera elsewhere in the scene.
class ThirdPersonControllerInputProvider : public Engine::Component, public Engine::IInputAxisProvider {
public:
    Engine::Ref<Gameplay::CharacterControl::ThirdPersonController> ThirdPersonController;

    float GetAxisValue(int axis) const override {
        const auto* controller = ThirdPersonController.Get();
        return controller ? controller->GetAxisValue(axis) : 0.0f;
    }
};

}  // namespace Gameplay::CharacterControl
