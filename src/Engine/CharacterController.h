#pragma once

// A kinematic character body: an upright capsule that moves only when told to (Move) and stops at, or
// slides along, the colliders it meets, on the physics world of Engine/Physics.h. Physics does not move it
// (no gravity of its own: the caller adds the fall to the motion) and queries do not hit it. Main thread.

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Physics.h"

namespace Engine {

// Where the last Move touched something; bits that combine.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

class CharacterController final : public Component {
public:
    // The capsule: its centre as an offset from the object's position along the world axes, its full
    // height (at least twice the radius) and its radius.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius > 1e-3f ? radius : 1e-3f; }
    // The steepest ground, in degrees from the horizontal, that counts as floor: the character stands and
    // walks on it; steeper surfaces are walls.
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    // The gap kept between the capsule and what it touches.
    float SkinWidth() const { return _skinWidth; }
    void SetSkinWidth(float width) { _skinWidth = width > 1e-4f ? width : 1e-4f; }
    // The layers whose colliders stop it; trigger volumes and the colliders on its own object and under
    // it never do.
    std::uint32_t CollisionMask() const { return _collisionMask; }
    void SetCollisionMask(std::uint32_t mask) { _collisionMask = mask; }

    // Moves the object by motion (world units), as far as the colliders let it: a move into a floor, a
    // wall or a ceiling stops at the surface and what is left of it slides along; a move on floor does not
    // slide down it. A move of the zero vector stops the character in place. Returns where it touched.
    CollisionFlags Move(Vector3 motion);

    // The last Move ended on floor: it touched floor, or (moving level or down) floor lies within the
    // skin width below.
    bool IsGrounded() const { return _isGrounded; }
    CollisionFlags GetCollisionFlags() const { return _collisionFlags; }
    // The distance the last Move really covered over the frame's delta time (zero in a frame of no time).
    Vector3 Velocity() const { return _velocity; }

private:
    // The capsule's end sphere centres with the object at position.
    void Segment(Vector3 position, Vector3& bottom, Vector3& top) const;
    bool Sweep(Vector3 position, Vector3 direction, float distance, RaycastHit& hit) const;
    bool IsFloor(Vector3 normal) const;

    Vector3 _center{0.0f, 1.0f, 0.0f};
    float _height = 2.0f;
    float _radius = 0.5f;
    float _slopeLimit = 45.0f;
    float _skinWidth = 0.02f;
    std::uint32_t _collisionMask = Physics::AllLayers;
    bool _isGrounded = false;
    CollisionFlags _collisionFlags = CollisionFlags::None;
    Vector3 _velocity{};
};

}  // namespace Engine
