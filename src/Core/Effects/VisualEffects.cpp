/*
 * Drives small scene effects from component callbacks. The skull row runs as a cancellable task
 * that the interaction action starts or stops, the blood pool is a tagged tween on a material, and
 * the camera-facing and following objects move in LateUpdate, after the frame's ordinary updates.
 * Work that outlasts a call is ended by its own stop path: a token source for the row, the tween
 * tag for the blood.
 */
#include "Core/Effects/VisualEffects.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Engine/GameObject.h"
#include "Engine/MainCamera.h"
#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/Tween.h"
#include "Tasks/Waits.h"
#include "Utils/AnimatorHashes.h"
#include "Utils/Extensions/TransformExtensions.h"

namespace Core::Effects {

namespace {

// Critically damped smoothing towards target over about smoothTime seconds, without a speed limit.
Engine::Vector3 SmoothDamp(Engine::Vector3 current, Engine::Vector3 target, Engine::Vector3& velocity,
                           float smoothTime, float deltaTime) {
    // The floor keeps the division below finite for a smooth time of zero or less.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e to the power of minus x. With smoothTime 1 and a step of 0.02, omega is 2, x
    // is 0.04 and the factor is about 0.961, so some of the distance remains after each step.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Engine::Vector3 change = current - target;
    const Engine::Vector3 temp = (velocity + change * omega) * deltaTime;
    // Velocity is the caller's state between frames; it must be passed back unchanged for the
    // motion to stay smooth.
    velocity = (velocity - temp * omega) * exp;
    Engine::Vector3 output = target + (change + temp) * exp;
    // Never past the target.
    if (Engine::Vector3::Dot(target - current, output - target) > 0.0f) {
        // Set before the velocity line, which therefore yields zero and stops the motion at the
        // target.
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

Engine::Quaternion RotateTowards(Engine::Quaternion from, Engine::Quaternion to, float maxDegrees) {
    const float angle = Engine::Quaternion::Angle(from, to);
    // Returns the exact goal once it is within reach, and keeps a zero angle out of the division
    // below. With 90 degrees to go and a limit of 3, the Slerp fraction is 1/30.
    if (angle == 0.0f || angle <= maxDegrees) return to;
    return Engine::Quaternion::Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

constexpr const char* PlayerTag = "Player";

}  // namespace

Gameplay::ActorSystem::Actor* PlayerActorOf(Engine::Collider* collider) {
    if (!collider || !collider->CompareTag(PlayerTag)) return nullptr;
    return collider->GetComponentInParent<Gameplay::ActorSystem::Actor>(true);
}

void RollingSkullsFX::Activate() {
    if (_isActive) return;
    _isActive = true;
    StopPlayAsync();
    tokenSource = std::make_unique<Tasks::CancellationTokenSource>();
    // Either Deactivate or the destruction of the component ends the row.
    auto linked = Tasks::CancellationTokenSource::CreateLinkedTokenSource(tokenSource->Token(),
                                                                          DestroyCancellationToken());
    // The linked source is moved into a coroutine parameter, so it lives in the coroutine's frame
    // as long as PlayAsync uses its token. The lambda captures nothing because the closure itself
    // is gone after this statement, while the coroutine may still be waiting.
    [](RollingSkullsFX* self, Tasks::CancellationTokenSource source)
        -> Tasks::Task<void> { co_await self->PlayAsync(source.Token()); }(this, std::move(linked)).Forget();
}

void RollingSkullsFX::Deactivate() {
    if (!_isActive) return;
    _isActive = false;
    // Cancelled before the animators are switched off, otherwise the waiting loop could switch a
    // later one on again.
    StopPlayAsync();
    for (const auto& vfx : _vfxs)
        if (auto* animator = vfx.Get()) animator->SetBool(::Utils::AnimatorHashes::PlayParameterId, false);
}

// With three effects and a _vfxDelay of 200 they start at about 0, 200 and 400 ms. An unset
// reference is skipped but still takes its delay.
Tasks::Task<void> RollingSkullsFX::PlayAsync(Tasks::CancellationToken token) {
    for (std::size_t i = 0; i < _vfxs.size(); ++i) {
        if (auto* animator = _vfxs[i].Get())
            animator->SetBool(::Utils::AnimatorHashes::PlayParameterId, true);
        try {
            co_await Tasks::Delay(std::chrono::milliseconds(_vfxDelay), token);
        } catch (const Tasks::OperationCanceledException&) {
            // Cancellation is a normal end here; animators already started keep their flag until
            // Deactivate clears it.
            co_return;
        }
    }
}

void RollingSkullsFX::StopPlayAsync() {
    if (!tokenSource) return;
    tokenSource->Cancel();
    tokenSource.reset();
}

Tasks::Task<void> ActivateFXAction::Execute(Gameplay::InteractionSystem::InteractEventArgs /*data*/,
                                            Tasks::CancellationToken /*token*/) {
    // The action finishes at once and doesn't wait for the row to play through; an unset _fx does
    // nothing.
    if (auto* fx = _fx.Get()) {
        if (_activate)
            fx->Activate();
        else
            fx->Deactivate();
    }
    co_return;
}

bool ActivateFXAction::ValidateFx(const RollingSkullsFX* fx, std::string& errorMessage) {
    if (fx) return true;
    errorMessage = "Value is required";
    return false;
}

void ActivateFXAction::OnValidate(Engine::GameObject* gameObject) {
    // Fills only an empty reference, so one chosen in the editor is kept.
    if (!_fx && gameObject) _fx = gameObject->GetComponentInChildren<RollingSkullsFX>(true);
    ValidateReferenceForConsole(_fx.Get());
}

const Rendering::ShaderPropertyCachedID& BloodSpread::SpreadProperty() {
    // Built on the first call and then shared by all instances.
    static const Rendering::ShaderPropertyCachedID id("_Spread");
    return id;
}

void BloodSpread::OnEnable() {
    // A random turn about the vertical axis makes repeated pools look different.
    GetTransform()->SetEulerAngles({0.0f, Engine::Random::Range(0.0f, 360.0f), 0.0f});
    auto material = _bloodMat;
    if (!material) return;
    const int id = SpreadProperty().ID();
    Engine::TweenOptions options;
    // The tag is how OnDisable finds this tween again.
    options.tag = this;
    // Spreads from the material's present value to 1 over four seconds; the captured shared
    // pointer keeps the material alive meanwhile.
    Engine::Tweens::To(
        material->GetFloat(id), 1.0f, 4.0f, [material, id](float value) { material->SetFloat(id, value); },
        nullptr, options);
}

void BloodSpread::OnDisable() {
    // The tween has to go first, or its next step would overwrite the reset to 0 that lets the
    // next enable start from nothing.
    Engine::Tweens::KillByTag(this, false);
    if (_bloodMat) _bloodMat->SetFloat(SpreadProperty().ID(), 0.0f);
}

void LookAtCamera::Awake() {
    if (!targetTransform) targetTransform = GetTransform();
}

void LookAtCamera::LateUpdate() {
    Engine::Camera* camera = targetCamera.Get();
    // An unset or switched-off camera is replaced by the main one for this frame only;
    // targetCamera itself is left alone.
    if (!camera || !camera->GetGameObject()->ActiveSelf()) camera = Engine::MainCamera();
    Engine::Transform* target = targetTransform.Get();
    if (!camera || !target) return;
    Engine::Vector3 d = camera->GetTransform()->Position() + targetOffset - target->Position();
    if (faceAway) d = -d;
    constexpr float Epsilon = std::numeric_limits<float>::epsilon();
    // With both points practically in the same place there is no direction to face, so the
    // rotation stays.
    if (d.SqrMagnitude() < Epsilon) return;
    if (rotateOnlyY) {
        const Engine::Vector3 flat{d.x, 0.0f, d.z};
        // A camera straight above, such as d = (0, 3, 0), flattens to zero length, so the full
        // direction is kept in that case.
        if (flat.SqrMagnitude() >= Epsilon) d = flat;
    }
    const float length = d.Magnitude();
    d = length > 0.00001f ? d / length : Engine::Vector3::Zero();
    const Engine::Quaternion look = Engine::Quaternion::LookRotation(d, Engine::Vector3::Up());
    // At smoothSpeed 10 and a 0.02 second frame, smoothing covers 0.2 of the remaining turn; the
    // clamp makes frames of 0.1 seconds or longer land exactly on it.
    if (!smooth)
        target->SetRotation(look);
    else
        target->SetRotation(Engine::Quaternion::Slerp(
            target->Rotation(), look, std::clamp(smoothSpeed * Engine::Time::DeltaTime(), 0.0f, 1.0f)));
}

void PlayerTrigger::OnEnable() {
    auto* trigger = GetComponent<Engine::Collider>();
    if (!trigger) return;
    _enter = trigger->OnTriggerEnter.Subscribe([this](Engine::Collider* other) {
        if (PlayerActorOf(other)) _onPlayerEnter.Invoke();
    });
    _exit = trigger->OnTriggerExit.Subscribe([this](Engine::Collider* other) {
        if (PlayerActorOf(other)) _onPlayerExit.Invoke();
    });
}

void PlayerTrigger::OnDisable() {
    _enter = {};
    _exit = {};
}

void TargetTransformSmoothFollow::Start() {
    _transform = GetTransform();
    // Without a chosen target the object follows its parent.
    if (!_target) _target = GetTransform()->Parent();
    if (auto* target = _target.Get()) {
        _lastPosition = target->Position();
        _lastRotation = target->Rotation();
    }
    SetPositionAndRotation();
}

void TargetTransformSmoothFollow::LateUpdate() {
    Engine::Transform* target = _target.Get();
    if (!target) return;
    const float dt = Engine::Time::DeltaTime();
    // Smoothing continues from the stored position, not the transform's, because a parent that is
    // the target has already dragged the transform along.
    _lastPosition =
        SmoothDamp(_lastPosition, target->Position() + _targetOffset, _speedPosition, _smoothTime, dt);
    // _rotationSpeed is in degrees per second: 90 over a 0.02 second frame allows 1.8 degrees.
    _lastRotation = RotateTowards(_lastRotation, target->Rotation(), _rotationSpeed * dt);
    SetPositionAndRotation();
}

void TargetTransformSmoothFollow::SetPositionAndRotation() {
    // This method is public, so it may run before Start has stored _transform.
    Engine::Transform* own = _transform ? _transform.Get() : GetTransform();
    own->SetPosition(_lastPosition);
    // Freezing means the world's identity rotation, not the present one; _lastRotation goes on
    // tracking the target underneath.
    own->SetRotation(_freezeRotation ? Engine::Quaternion::Identity() : _lastRotation);
}

void TargetTransformSmoothFollow::RecalculateOffset() {
    if (auto* target = _target.Get()) _targetOffset = target->Position() - GetTransform()->Position();
}

void TargetTransformSmoothFollow::SetHead() {
    // Searches from the root of the hierarchy, so the bone may sit in a different branch from this
    // object.
    _target = ::Utils::Extensions::TransformExtensions::FindRecursively(GetTransform()->Root(), "Head_M");
    // Only the height is set; the x and z offsets keep their values.
    _targetOffset.y = 0.35f;
}

}  // namespace Core::Effects
