/*
 * Flies a transform along a quadratic Bezier curve whose end is the camera's current position.
 * DoMovementStart fixes the start and a random middle point, shortened where a ray hits something;
 * DoMovementStep then places the transform by elapsed time and turns m_rotationTarget along the
 * step just made. The flight time is cleared in DoMovementStop and not at the start, so the base
 * class's stop calls at the end, exit and pause are what let the next flight begin at zero.
 */
#include "Core/Gameplay/States/Movement/FlyingToCameraMovementStateHandler.h"

#include <algorithm>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ConfigurationChecks.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Engine/Physics.h"
#include "Engine/Random.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"

namespace Core::Gameplay::States::Movement {

namespace {

// The default layer only.
constexpr std::uint32_t DefaultLayerMask = 1u;

}  // namespace

void FlyingToCameraMovementStateHandler::DoMovementStart() {
    Engine::Transform* moved = m_movementTransform.Get();
    _movementStartPosition = moved ? moved->Position() : Engine::Vector3{};
    // Assigned even when unset, so a camera found for an earlier flight is dropped before the
    // lookup.
    _playerCameraTransform = cameraTransform;
    if (!_playerCameraTransform)
        if (const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession())
            if (auto* camera = services->PlayerCamera()) _playerCameraTransform = camera->GetTransform();

    Engine::RandomSource& source = random ? *random : Engine::Random::Default();
    const float a = source.Range(m_minAngle, m_maxAngle);
    const float b = source.Range(m_minAngle, m_maxAngle);
    const Engine::Quaternion rotation = moved ? moved->Rotation() : Engine::Quaternion::Identity();
    // The authored direction is local to the moved transform: it is first turned by that rotation,
    // then by the random pitch and yaw about the world axes.
    const Engine::Vector3 direction =
        (Engine::Quaternion::Euler(a, b, 0.0f) * (rotation * m_movementStartDirection.Normalized()))
            .Normalized();

    ObservationSystem::IViewPoint* viewPoint = nullptr;
    if (_interactable)
        if (ActorSystem::IActor* actor = _interactable->Actor()) viewPoint = actor->ViewPoint();
    const Engine::Vector3 origin = viewPoint ? viewPoint->Position() : _movementStartPosition;
    Engine::RaycastHit hit;
    // On a hit, the middle point lies at the hit distance from the start, towards the hit point.
    // Without a view point the ray begins at the start position, so this is the hit point itself;
    // without a hit the full m_maxBezierDistance is used.
    if (Engine::Physics::Raycast(origin, direction, hit, m_maxBezierDistance, DefaultLayerMask,
                                 Engine::QueryTriggerInteraction::Ignore))
        _curveMiddlePoint =
            _movementStartPosition + (hit.point - _movementStartPosition).Normalized() * hit.distance;
    else
        _curveMiddlePoint = _movementStartPosition + direction * m_maxBezierDistance;
}

bool FlyingToCameraMovementStateHandler::DoMovementStep(float deltaTime) {
    Engine::Transform* moved = m_movementTransform.Get();
    Engine::Transform* camera = _playerCameraTransform.Get();
    // Ends the movement when either transform is missing, also when the camera goes away in
    // mid-flight. The time test protects the division below.
    if (!moved || !camera || !(m_flyingTime > 0.0f)) return false;
    const float elapsed = _flyingTimer / m_flyingTime;
    // The clamp holds the transform between the curve's ends even if the authored progress
    // function leaves 0 to 1.
    const float t = std::clamp(m_movementCurve ? m_movementCurve(elapsed) : elapsed, 0.0f, 1.0f);
    // Three nested interpolations give the weights (1-t)^2, 2t(1-t) and t^2 for start, middle and
    // camera: 0.25, 0.5 and 0.25 at t = 0.5. A moving camera therefore pulls weakly at first and
    // more strongly near the end.
    const Engine::Vector3 target =
        Engine::Vector3::Lerp(Engine::Vector3::Lerp(_movementStartPosition, _curveMiddlePoint, t),
                              Engine::Vector3::Lerp(_curveMiddlePoint, camera->Position(), t), t);
    // Kept from before the move, as the difference gives the flight direction to turn to.
    const Engine::Vector3 previous = moved->Position();
    moved->SetPosition(target);
    // With linear progress the first step has t = 0 and may not move at all; a zero vector gives
    // no direction to look along, so the old rotation stays.
    if (Engine::Transform* turned = m_rotationTarget.Get();
        turned && (target - previous).SqrMagnitude() > 0.0f)
        turned->SetRotation(Engine::Quaternion::LookRotation(target - previous, turned->Up()));
    // Advanced after the position is set: with a flying time of 1 and steps of 0.25 the fractions
    // used are 0, 0.25, 0.5 and 0.75.
    _flyingTimer += deltaTime;
    return _flyingTimer < m_flyingTime;
}

void FlyingToCameraMovementStateHandler::ValidateFields(Engine::GameObject* validatedBy,
                                                        bool isBaseTemplate) {
    if (isBaseTemplate) return;
    const std::string& record = RecordName();
    const std::pair<float, const char*> numbers[] = {{m_flyingTime, "m_flyingTime"},
                                                     {m_maxBezierDistance, "m_maxBezierDistance"},
                                                     {m_minAngle, "m_minAngle"},
                                                     {m_maxAngle, "m_maxAngle"}};
    for (const auto& [value, field] : numbers)
        ConfigurationChecks::ReportZero(value, record, field, validatedBy);
    // A zero vector has no direction to normalise, so the random turn would have nothing to act
    // on.
    if (m_movementStartDirection == Engine::Vector3{})
        Engine::Debug::LogError(Engine::Format("{0} {1} is zero {2}", record, "m_movementStartDirection",
                                               ConfigurationChecks::ObjectName(validatedBy)));
    ConfigurationChecks::ReportNull(m_rotationTarget.Get() != nullptr, record, "m_rotationTarget",
                                    validatedBy);
    ConfigurationChecks::ReportNull(m_movementTransform.Get() != nullptr, record, "m_movementTransform",
                                    validatedBy);
}

}  // namespace Core::Gameplay::States::Movement
