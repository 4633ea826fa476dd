#include "Engine/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace Engine {

namespace {

// A move meets at most this many surfaces; what is left after the last one is dropped.
constexpr int MaxSlides = 4;
// Normals pointing down further than this are ceilings.
constexpr float CeilingNormalY = -0.1f;

}  // namespace

void CharacterController::Segment(Vector3 position, Vector3& bottom, Vector3& top) const {
    const Vector3 centre = position + _center;
    const float half = std::max(_height * 0.5f - _radius, 0.0f);
    bottom = centre - Vector3{0.0f, half, 0.0f};
    top = centre + Vector3{0.0f, half, 0.0f};
}

bool CharacterController::Sweep(Vector3 position, Vector3 direction, float distance, RaycastHit& hit) const {
    Vector3 bottom, top;
    Segment(position, bottom, top);
    return Physics::CapsuleCast(bottom, top, _radius, direction, hit, distance, _collisionMask,
                                QueryTriggerInteraction::Ignore, GetGameObject());
}

bool CharacterController::IsFloor(Vector3 normal) const {
    return normal.y >= std::cos(_slopeLimit * Mathf::Deg2Rad) - 1e-4f;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    Transform* transform = GetTransform();
    const Vector3 start = transform->Position();
    Vector3 position = start;
    CollisionFlags flags = CollisionFlags::None;
    Vector3 remaining = motion;
    for (int slide = 0; slide < MaxSlides; ++slide) {
        const float distance = remaining.Magnitude();
        if (distance < 1e-6f) break;
        const Vector3 direction = remaining / distance;
        RaycastHit hit;
        if (!Sweep(position, direction, distance + _skinWidth, hit)) {
            position += remaining;
            break;
        }
        // Stop a skin width off the surface, measured along its normal.
        const float approach = std::max(-Vector3::Dot(direction, hit.normal), 1e-3f);
        const float travel = std::clamp(hit.distance - _skinWidth / approach, 0.0f, distance);
        position += direction * travel;
        remaining = direction * (distance - travel);
        Vector3 normal = hit.normal;
        if (IsFloor(normal)) {
            flags = flags | CollisionFlags::Below;
            // Floor holds the character: it does not slide down a slope it stands on.
            remaining.y = std::max(remaining.y, 0.0f);
        } else if (normal.y < CeilingNormalY) {
            flags = flags | CollisionFlags::Above;
        } else {
            flags = flags | CollisionFlags::Sides;
            // A wall or a slope too steep to stand on: slide along it level, never up it.
            const Vector3 level{normal.x, 0.0f, normal.z};
            if (level.SqrMagnitude() > 1e-8f) normal = level.Normalized();
        }
        const float into = Vector3::Dot(remaining, normal);
        if (into < 0.0f) remaining -= normal * into;
    }
    transform->SetPosition(position);

    bool grounded = HasFlag(flags, CollisionFlags::Below);
    if (!grounded && motion.y <= 0.0f) {
        RaycastHit ground;
        grounded = Sweep(position, {0.0f, -1.0f, 0.0f}, 2.0f * _skinWidth, ground) && IsFloor(ground.normal);
    }
    _isGrounded = grounded;
    _collisionFlags = flags;
    const float dt = Time::DeltaTime();
    _velocity = dt > 0.0f ? (position - start) / dt : Vector3{};
    return flags;
}

}  // namespace Engine
