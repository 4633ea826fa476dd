#pragma once

// Physics queries against the colliders of the loaded scenes. Main-thread only.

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

class Physics {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    // The nearest collider on a layer of layerMask that the ray from origin along direction meets within
    // maxDistance. The direction is normalised; a zero direction or a negative distance hits nothing.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                        std::uint32_t layerMask = AllLayers);
};

}  // namespace Engine
