#pragma once

// Axis-aligned box given by its centre and its extents (half the size on each axis).

#include "Engine/Math.h"

namespace Engine {

struct Bounds {
    Vector3 center{};
    Vector3 extents{};

    constexpr Bounds() = default;
    // size is the whole edge length on each axis.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
};

}  // namespace Engine
