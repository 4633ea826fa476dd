#pragma once

#include <span>
#include <vector>

#include "Engine/Bounds.h"
#include "Engine/Math.h"

namespace Utils::Extensions {

// Corner i takes x from the max side when bit 2 of i is set, y when bit 1 is set, z when bit 0 is set:
// 0 (min, min, min), 1 (min, min, max) ... 7 (max, max, max).
class BoundsExtensions {
public:
    static std::vector<Engine::Vector3> GetCorners(const Engine::Bounds& box);
    // Writes elements 0 to 7; std::out_of_range for fewer than 8 elements (nothing written then).
    static void GetCorners(const Engine::Bounds& box, std::span<Engine::Vector3> corners);
};

}  // namespace Utils::Extensions
