/*
 * Turns a box into its eight corner points; the vector overload allocates the slots and lets the
 * span overload fill them.
 */
#include "Utils/Extensions/BoundsExtensions.h"

#include <stdexcept>
#include <string>

namespace Utils::Extensions {

std::vector<Engine::Vector3> BoundsExtensions::GetCorners(const Engine::Bounds& box) {
    // Sized, not reserved: the span's length comes from size(), and an empty one would throw.
    std::vector<Engine::Vector3> corners(8);
    GetCorners(box, corners);
    return corners;
}

void BoundsExtensions::GetCorners(const Engine::Bounds& box, std::span<Engine::Vector3> corners) {
    if (corners.size() < 8)
        throw std::out_of_range("BoundsExtensions GetCorners needs 8 corners, got " +
                                std::to_string(corners.size()));
    const Engine::Vector3 min = box.Min();
    const Engine::Vector3 max = box.Max();
    for (unsigned i = 0; i < 8; ++i) {
        // i = 5 is binary 101 and gives (max.x, min.y, max.z).
        corners[i] = {(i & 4u) ? max.x : min.x, (i & 2u) ? max.y : min.y, (i & 1u) ? max.z : min.z};
    }
}

}  // namespace Utils::Extensions
