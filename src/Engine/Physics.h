#pragma once

// Physics queries and trigger volumes over the colliders that take part (Engine/Collider.h), held in one
// physics world. Main-thread only.
//
// The world follows the colliders' transforms at each physics step (Simulate, called by the frame loop once
// per frame before the Update pass), and before a query when a collider was added, removed or changed its
// own settings since, or when no step has run in this frame yet. A transform moved later in the frame is
// taken at once by SyncTransforms, else at the next step; until then a query still meets the collider
// where it is now as long as its ray crosses the collider's old bounds. Simulate also detects the overlaps
// of trigger volumes and raises their enter, stay and exit events.

#include <cstdint>

#include "Engine/Math.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0.0f;
    Collider* collider = nullptr;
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

    // Brings the world up to date with the colliders' transforms and sizes now.
    static void SyncTransforms();

    // One physics step of deltaTime seconds: the world follows the transforms, then trigger overlaps are
    // found and their events raised. A step of no time (a paused game) does nothing.
    static void Simulate(float deltaTime);
};

}  // namespace Engine
