/*
 * Moves the avatar with the stick, relative to the camera, and keeps the animator, the speed
 * effect and the camera's recentering in step with the resulting speed. Start gathers the
 * collaborators, and Update does nothing until it has finished. Each frame then applies gravity,
 * tests the ground and moves, in that order. The walking speed is an observable value whose
 * changes switch the speed effect, so ResetSpeed can switch it off too. Falling out of the world
 * starts a coroutine that puts the avatar back where it began.
 */
#include "Gameplay/CharacterControl/ThirdPersonController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Core/Gameplay/States/Movement/FlyingForwardMovementStateHandler.h"
#include "Engine/Camera.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Gizmos.h"
#include "Engine/Time.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/CharacterSpeedEffect.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"
#include "Utils/VirtualCameraExtensions.h"

namespace Gameplay::CharacterControl {

namespace {

using Engine::Vector2;
using Engine::Vector3;

// The critically damped smoothing of the flying movement, shared.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Core::Gameplay::States::Movement::FlyingForwardMovementStateHandler::SmoothDamp(
        current, target, velocity, smoothTime, deltaTime);
}

// The same over the shortest arc between two angles in degrees.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // From 350 to 10 the raw difference is -340, which becomes 20, so the damping aims at 370 and
    // turns the short way instead of almost all the way back.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return SmoothDamp(current, current + delta, velocity, smoothTime, deltaTime);
}

// The yaw in degrees (0 to 360) that looks along a horizontal direction.
float YawOf(Vector3 direction) {
    // With x first, 0 lies along +z and 90 along +x; a direction along -x gives -90 and so 270.
    float yaw = std::atan2(direction.x, direction.z) * Engine::Mathf::Rad2Deg;
    if (yaw < 0.0f) yaw += 360.0f;
    return yaw;
}

// Dropping the height before normalizing keeps the camera's pitch from shortening the walk
// direction.
Vector3 Flat(Vector3 v) {
    return Vector3{v.x, 0.0f, v.z}.Normalized();
}

// Rounded to three decimals, halves to the even one.
float RoundToThousandths(float value) {
    return std::nearbyint(value * 1000.0f) / 1000.0f;
}

}  // namespace

bool ThirdPersonController::IsInputAvailable() const {
    const auto* controller = _controller.Get();
    // Move relies on this test: it uses the controller without a null check once input is
    // available.
    if (!controller || !controller->Enabled() || !_actor) return false;
    const auto* state = _actor->States().Current();
    return state && state->Id() == Core::Gameplay::States::StateNames::Main;
}

float ThirdPersonController::GetAxisValue(int axis) const {
    if (!_input) return 0.0f;
    const Vector2 look = _input->Look();
    if (look.SqrMagnitude() < _threshold) return 0.0f;
    return (axis == 0 ? look.x : look.y) * Engine::Time::DeltaTime();
}

void ThirdPersonController::InitializeAnimator(LocationCharacterAnimationsView* animator) {
    _animator = animator;
}

void ThirdPersonController::ResetSpeed() {
    _speed.SetValue(0.0f);
    if (auto* animator = _animator.Get()) animator->ResetSpeed();
}

void ThirdPersonController::Start() {
    if (auto* cameras = Core::App::CameraManager())
        if (auto* camera = cameras->GameplayCamera()) _mainCamera = camera->GetTransform();
    // A properties controller or actor set before Start is kept; only a missing one is looked up.
    if (!_playerPropertiesController)
        if (::Gameplay::GameplayFlow::CurrentGameplaySession())
            _playerPropertiesController = ::Gameplay::GameplayFlow::GetGameplayService<
                ::Core::Gameplay::Properties::PlayerPropertiesController>();
    if (auto* properties = _playerPropertiesController.get()) {
        // The current value is read as well as subscribed to, since the event tells only of later
        // changes.
        _moveSpeed = properties->Speed().Value();
        _moveSpeedChanged = properties->Speed().OnValueChanged.Subscribe([this](float v) { _moveSpeed = v; });
    }
    _transform = GetTransform();
    _startPosition = _transform->Position();
    _startRotation = _transform->Rotation();
    _controller = GetComponent<Engine::CharacterController>();
    _input = GetComponent<CharacterInputs>();
    if (!_actor) _actor = GetComponent<Core::Gameplay::ActorSystem::IActor>();
    if (auto* camera = _virtualCamera.Get()) {
        // The aim reads its axes from this controller, or from a provider on the camera that forwards here.
        auto& aim = camera->AddPovAim();
        auto* provider = camera->GetComponent<ThirdPersonControllerInputProvider>();
        aim.InputAxisProvider = provider ? static_cast<Engine::IInputAxisProvider*>(provider) : this;
    }
    _cameraRecentering.Initialize(_virtualCamera.Get());
    // Set last, because Update uses _transform unchecked.
    _started = true;
}

void ThirdPersonController::Update() {
    if (!_started) return;
    const float deltaTime = Engine::Time::DeltaTime();
    // Gravity works with the ground result of the frame before; the test below refreshes it for
    // the next.
    ApplyGravity(deltaTime);
    if (_transform->Position().y < OutOfWorldHeight) ResetToStartAsync().Forget();
    _grounded = GroundTouched();
    Move(deltaTime);
}

void ThirdPersonController::ApplyGravity(float deltaTime) {
    if (_grounded) {
        // A small downward speed keeps a standing body pressed to the ground and stops the fall
        // speed from piling up. With a gravity of -15 and frames of 0.02 s, for example, each
        // grounded frame ends at -2.3.
        if (_verticalVelocity < 0.0f) _verticalVelocity = -2.0f;
    } else if (_input) {
        // A jump pressed in the air is dropped, not saved for the landing.
        _input->SetJump(false);
    }
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += _gravity * deltaTime;
}

Vector3 ThirdPersonController::GroundTestCentre() const {
    const Vector3 feet = GetTransform()->Position();
    return {feet.x, feet.y - _groundedOffset, feet.z};
}

void ThirdPersonController::DrawGizmosSelected() const {
    constexpr float alpha = 0.35f;
    const Engine::Color color = _grounded ? Engine::Color(0, 1, 0, alpha) : Engine::Color(1, 0, 0, alpha);
    Engine::Gizmos::DrawSphere(GroundTestCentre(), _groundedRadius, color);
}

bool ThirdPersonController::GroundTouched() const {
    const Vector3 centre = GroundTestCentre();
    // A sphere swept down from just above onto the test position meets what that sphere touches.
    const Vector3 from = centre + Vector3::Up() * _groundedRadius;
    Engine::RaycastHit hit;
    // Equal end points make the capsule a sphere, and a sweep of one radius ends exactly at the
    // test position.
    return Engine::Physics::CapsuleCast(from, from, _groundedRadius, Vector3::Down(), hit, _groundedRadius,
                                        _groundLayers, Engine::QueryTriggerInteraction::Ignore,
                                        GetGameObject());
}

// Sprint and fly inputs do not change the walk.
float ThirdPersonController::TargetSpeed(Vector2 move) const {
    if (move.SqrMagnitude() < 1e-10f) return 0.0f;
    // The slightest deflection starts near 0.15 of _moveSpeed; 0.4 gives 0.65 of it, and 0.68 or
    // more gives the whole.
    return std::min(1.0f, move.Magnitude() / 0.8f + 0.15f) * _moveSpeed;
}

void ThirdPersonController::Move(float deltaTime) {
    auto* controller = _controller.Get();
    const bool blocked = !_input || _input->IsInputBlocked();
    float targetSpeed = 0.0f;
    bool backwards = false;
    if (!IsInputAvailable() || blocked) {
        ResetSpeed();
        // Gravity goes on while input is blocked, so the avatar still falls and lands.
        if (_isMoveAvailabe && controller) controller->Move({0.0f, _verticalVelocity * deltaTime, 0.0f});
    } else {
        const Vector2 move = _input->Move();
        const Vector3 velocity = controller->Velocity();
        // Starts from the speed the controller reports, not from the last one asked for, so a body
        // held back by an obstacle speeds up from its real pace.
        const float current = Vector3{velocity.x, 0.0f, velocity.z}.Magnitude();
        targetSpeed = TargetSpeed(move);
        if (current < targetSpeed - 0.1f || current > targetSpeed + 0.1f) {
            const float k = _input->analogMovement ? move.Magnitude() : 1.0f;
            // Clamped so that a long frame cannot overshoot. With a rate of 10 and 0.02 s, t is
            // 0.2, which takes 2 towards 5 to 2.6. Such steps only close in on the target; inside
            // the 0.1 band it is taken over directly.
            const float t = std::clamp(deltaTime * _speedChangeRate, 0.0f, 1.0f);
            _speed.SetValue(current + (targetSpeed * k - current) * t);
            _speed.SetValue(RoundToThousandths(_speed.Value()));
        } else {
            _speed.SetValue(targetSpeed);
        }
        // Without a stick direction _targetRotation stays, so the avatar slows down along its last
        // heading.
        if (move.SqrMagnitude() >= 1e-10f) TurnBody(move, deltaTime, backwards);
        if (_isMoveAvailabe && controller->Enabled()) {
            // The step follows the target yaw, not the body's, so the walk changes direction at
            // once while the body turns smoothly after it.
            const Vector3 direction =
                (Engine::Quaternion::Euler(0.0f, _targetRotation, 0.0f) * Vector3::Forward()).Normalized();
            controller->Move(direction * (_speed.Value() * deltaTime) +
                             Vector3{0.0f, _verticalVelocity * deltaTime, 0.0f});
        }
    }
    if (auto* animator = _animator.Get())
        animator->SetSpeed(_moveSpeed > 0.0f ? _speed.Value() / _moveSpeed : 0.0f);
    // Smoothed while walking; without a target speed the value drops to 0 at once, so recentering
    // does not linger after a stop.
    if (targetSpeed > 0.0f)
        _camSpeed = SmoothDamp(_camSpeed, targetSpeed, _camSpeedVel, _rotationSmoothTime, deltaTime);
    else
        _camSpeed = 0.0f;
    // The faster the walk, the sooner the camera is back behind; walking towards it never swings it round.
    if (_camSpeed > _minSpeedRecentering)
        _cameraRecentering.EnableRecentering(_camSpeed, _moveSpeed, !backwards, true);
    else
        _cameraRecentering.DisableRecentering();
}

void ThirdPersonController::TurnBody(Vector2 move, float deltaTime, bool& backwards) {
    const auto* camera = _mainCamera.Get();
    const Vector3 forward = Flat(camera ? camera->Forward() : Vector3::Forward());
    const Vector3 right = Flat(camera ? camera->Right() : Vector3::Right());
    const Vector3 input = Vector3{move.x, 0.0f, move.y}.Normalized();
    Vector3 walk;
    // A stick at (0.3, -0.8) takes this branch and loses its sideways part; (0.8, -0.3) walks
    // diagonally instead.
    if (move.y < 0.0f && std::fabs(move.y) > std::fabs(move.x)) {
        // More backwards than sideways: turn to the camera and walk towards it.
        walk = -forward;
        backwards = true;
    } else {
        walk = forward * input.z + right * input.x;
    }
    if (walk.SqrMagnitude() < 1e-10f) return;
    _targetRotation = YawOf(walk);
    const float yaw = SmoothDampAngle(_transform->EulerAngles().y, _targetRotation, _rotationVelocity,
                                      _rotationSmoothTime, deltaTime);
    _transform->SetEulerAngles({0.0f, yaw, 0.0f});
}

void ThirdPersonController::OnEnable() {
    // This subscription follows enabling, while the one to the speed property lasts from Start to
    // OnDestroy, so _moveSpeed stays current on a disabled component.
    _speedChanged = _speed.OnValueChanged.Subscribe([this](float speed) { OnSpeedChanged(speed); });
}

void ThirdPersonController::OnDisable() {
    _speedChanged.Unsubscribe();
}

void ThirdPersonController::OnDestroy() {
    // The follow camera may outlive the character.
    if (auto* camera = _virtualCamera.Get())
        if (auto* aim = camera->GetPovAim(); aim && aim->InputAxisProvider == this)
            aim->InputAxisProvider = nullptr;
    _moveSpeedChanged.Unsubscribe();
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

void ThirdPersonController::OnSpeedChanged(float speed) {
    const float threshold = _playerPropertiesController ? _playerPropertiesController->SpeedEffectTreshold()
                                                        : std::numeric_limits<float>::infinity();
    const bool active = speed >= threshold;
    // Reactions run only when the threshold is crossed, not at every change of speed.
    if (active == _isSpeedEffectActive) return;
    _isSpeedEffectActive = active;
    if (auto* effect = _characterSpeedEffect.Get()) effect->SetEffectActive(active);
}

Tasks::Task<void> ThirdPersonController::ResetToStartAsync() {
    SetEnabled(false);
    // An earlier reset still waiting is cancelled and leaves through its catch; this call takes
    // over placing the avatar and enabling the component.
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource = std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
    const auto token = _cancellationTokenSource->Token();
    try {
        co_await Tasks::NextFrame(token);
    } catch (const Tasks::OperationCanceledException&) {
        co_return;
    }
    _transform->SetPosition(_startPosition);
    _transform->SetRotation(_startRotation);
    if (const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession())
        if (auto* camera = services->PlayerCamera(); camera && camera->GetPovAim())
            Utils::Extensions::VirtualCameraExtensions::SetRotation(camera, _cameraTarget.Get());
    SetEnabled(true);
}

}  // namespace Gameplay::CharacterControl
