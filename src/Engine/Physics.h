#pragma once

// Physics queries and trigger volumes over the colliders that take part (Engine/Collider.h), held in one
// physics world. Main-thread only.
//
// The world follows the colliders' transforms at each physics step (Simulate, called by the frame loop once
// per frame before the Update pass), and before a query when a collider was added, removed or changed its
// own settings since, or when no step has run in this frame yet. A transform moved later in the frame is
// taken at once by SyncTransforms, else at the next step; until then a query still meets the collider
// where it is now as long as its ray crosses the collider's old bounds. Simulate also detects the overlaps
// of trigger volumes and raises their enter, stay and exit events. What rests is left out of the detection:
// a collider without a moving body sleeps once it has been met where it is, until it moves, and a moving
// body sleeps at rest (Rigidbody::IsSleeping); a pair of sleeping colliders keeps its overlap.

#include <cstddef>
#include <cstdint>
#include <span>

#include "Engine/Math.h"

namespace Engine {

class Collider;
class GameObject;

struct RaycastHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

// A half-line: from origin along direction (not necessarily normalised).
struct Ray {
    Vector3 origin{};
    Vector3 direction{0.0f, 0.0f, 1.0f};
};

// Whether a query hits trigger volumes.
enum class QueryTriggerInteraction { Collide, Ignore };

class Physics {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    // The nearest collider on a layer of layerMask that the ray from origin along direction meets within
    // maxDistance (which may be infinite). The direction is normalised; a zero direction or a negative
    // distance hits nothing.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                        std::uint32_t layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // Every collider on a layer of layerMask that the ray meets within maxDistance, nearest first, written
    // into hits; at most hits.size() of them (the nearest ones). Returns how many were written; the slots
    // after them are left as they were. A zero direction or a negative distance hits nothing.
    static std::size_t RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance,
                                       std::uint32_t layerMask = AllLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // The nearest collider on a layer of layerMask that an upright-or-tilted capsule meets while it moves
    // from where it is along direction for at most maxDistance. The capsule is the segment point1-point2
    // (the centres of its end spheres) grown by radius. hit.distance is how far it moves before touching,
    // hit.point and hit.normal the contact on the collider's surface. Colliders on `ignore` and under it are
    // not met (a character's own body), nor those that the capsule already overlaps by less than
    // allowedPenetration. A zero direction or a negative distance meets nothing.
    static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                            float maxDistance, std::uint32_t layerMask = AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide,
                            const GameObject* ignore = nullptr, float allowedPenetration = 0.0f);

    // Brings the world up to date with the colliders' transforms and sizes now.
    static void SyncTransforms();

    // One physics step of deltaTime seconds: the world follows the transforms, then trigger overlaps are
    // found and their events raised. A step of no time (a paused game) does nothing.
    static void Simulate(float deltaTime);
};

}  // namespace Engine
