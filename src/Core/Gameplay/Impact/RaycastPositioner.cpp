/*
 * Casts a ray from its own transform and moves a target transform to the point it hits, optionally
 * turning it to the surface and scaling it by distance. Two flags choose whether this happens on
 * enable, on every update or both. Validate checks the authored values separately and changes
 * nothing.
 */
#include "Core/Gameplay/Impact/RaycastPositioner.h"

#include <algorithm>
#include <cmath>

#include "Core/Gameplay/ConfigurationChecks.h"

namespace Core::Gameplay::Impact {

namespace {

// The rotation that turns the world up axis onto the normal.
Engine::Quaternion UpTo(Engine::Vector3 normal) {
    const Engine::Vector3 up = Engine::Vector3::Up();
    const Engine::Vector3 to = normal.Normalized();
    const float dot = std::clamp(Engine::Vector3::Dot(up, to), -1.0f, 1.0f);
    const Engine::Vector3 axis = Engine::Vector3::Cross(up, to);
    // Parallel vectors give no usable rotation axis: the same direction needs no turn, the
    // opposite one a half turn about x.
    if (axis.SqrMagnitude() < 1e-12f)
        return dot > 0 ? Engine::Quaternion::Identity()
                       : Engine::Quaternion::AngleAxis(180.0f, {1.0f, 0.0f, 0.0f});
    // Converts radians to degrees. A normal along +x has dot 0, which gives 90 degrees.
    return Engine::Quaternion::AngleAxis(std::acos(dot) * 57.29578f, axis);
}

}  // namespace

void RaycastPositioner::OnEnable() {
    if (_setPositionOnEnable) PlaceTarget();
}

void RaycastPositioner::Update() {
    if (_setPositionOnUpdate) PlaceTarget();
}

bool RaycastPositioner::PlaceTarget() {
    auto* target = _targetTransform.Get();
    if (!target) return false;
    // Captured once, before any scaling, so repeated placements do not compound.
    if (!_baseScale) _baseScale = target->LocalScale();
    Engine::Vector3 direction = GetTransform()->TransformDirection(_rayDirection);
    direction = direction.Magnitude() <= 0.00001f ? Engine::Vector3{} : direction.Normalized();
    Engine::RaycastHit hit;
    const auto triggers =
        _hitTriggers ? Engine::QueryTriggerInteraction::Collide : Engine::QueryTriggerInteraction::Ignore;
    // A miss leaves the target's position, rotation and scale as they were.
    if (!Engine::Physics::Raycast(GetTransform()->Position(), direction, hit, _maxRayDistance,
                                  _interactionLayers, triggers))
        return false;
    target->SetPosition(hit.point + hit.normal * _surfaceNormalOffset);
    if (_alignObjectToSurface) target->SetRotation(UpTo(hit.normal));
    // Scales from the captured size: a base distance of 2 and a hit at 3 give 1.5 times it. The
    // test also prevents division by zero.
    if (_scaleByDistance && _baseRayDistance > 0.0f)
        target->SetLocalScale(*_baseScale * (hit.distance / _baseRayDistance));
    return true;
}

bool RaycastPositioner::Validate() const {
    using ConfigurationChecks::ObjectName;
    static constexpr const char* Record = "RaycastPositioner";
    const Engine::GameObject* object = GetGameObject();
    // Failures only clear this flag, so one run reports every problem.
    bool valid = true;
    if (_rayDirection.SqrMagnitude() < 1e-10f) {
        Engine::Debug::LogError(
            Engine::Format("{0} {1} is zero {2}", Record, "_rayDirection", ObjectName(object)));
        valid = false;
    }
    const Engine::Transform* target = _targetTransform.Get();
    if (!ConfigurationChecks::ReportNull(target != nullptr, Record, "_targetTransform", object)) {
        valid = false;
    } else if (target == GetTransform() || !target->IsChildOf(GetTransform())) {
        Engine::Debug::LogError(
            Engine::Format("{0} {1} is not a child of {2}", Record, "_targetTransform", ObjectName(object)));
        valid = false;
    }
    // Negating the comparison makes NaN fail too.
    if (_scaleByDistance && !(_baseRayDistance > 0.0f)) {
        Engine::Debug::LogError(
            Engine::Format(_baseRayDistance == 0.0f ? "{0} {1} is 0 {2}" : "{0} {1} is below 0 {2}", Record,
                           "_baseRayDistance", ObjectName(object)));
        valid = false;
    }
    return valid;
}

}  // namespace Core::Gameplay::Impact
