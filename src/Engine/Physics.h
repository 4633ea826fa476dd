#pragma once

// Physics queries and trigger volumes over the colliders that take part (Engine/Collider.h), held in one
// physics world. Main-thread only.
//
// The world follows the colliders' transforms: queries bring it up to date before they run, and the frame
// loop calls Simulate once per frame (before the Update pass), which detects the overlaps of trigger
// volumes and raises their enter, stay and exit events.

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
