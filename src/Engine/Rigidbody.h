#pragma once

// A body that physics moves. With a Rigidbody on its GameObject, the collider of that same object falls
// under gravity (when useGravity), keeps its velocity and rests on the other colliders; a kinematic body is
// moved only by its transform, as a collider without a Rigidbody is. Physics::Simulate advances the bodies
// once per frame and writes their poses back to their transforms.

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Engine {

namespace Detail {
struct PhysicsBody;
}

class Rigidbody final : public Component {
public:
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool gravity) { _useGravity = gravity; }
    float Mass() const { return _mass; }
    void SetMass(float mass) { _mass = mass > 0.0f ? mass : 1e-7f; }

    // The body's velocity while physics moves it; a velocity set is taken on at the next physics step.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);

    // Whether physics moves the body now: enabled, active and not kinematic.
    bool IsSimulated() const { return IsActiveAndEnabled() && !_isKinematic; }
    // Whether the body rests asleep: it stayed slower than 0.1 m/s and 0.1 rad/s for 2 s, and physics
    // leaves it and the resting colliders it touches out of its steps. A velocity set, a move of its
    // transform, a gravity switched on, a body that hits it, a collider it touches that moves or goes, and a
    // joint made or dropped wake it. False for a body physics does not move.
    bool IsSleeping() const;

private:
    friend class Physics;
    friend struct Detail::PhysicsBody;
    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1.0f;
    Vector3 _velocity{};
    bool _velocitySet = false;
};

}  // namespace Engine
