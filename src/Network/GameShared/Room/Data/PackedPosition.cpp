/*
 * Converts room positions to small integers and back. The bounds constructor derives the size of
 * one step per axis, FromVector3 divides by it and ToVector3 multiplies by it, so both directions
 * need the same bounds. A position inside the room comes back at most about half a step off on
 * each axis.
 */
#include "Network/GameShared/Room/Data/PackedPosition.h"

#include <cmath>

namespace GameShared::Room::Data {

namespace {

// Also the largest values the 16-bit and 8-bit fields can hold, so the casts in FromVector3 lose
// nothing.
constexpr float HorizontalSteps = 65535.0f;
constexpr float VerticalSteps = 255.0f;

// The nearest step of one axis, held to [0, maxSteps]: a position just outside the room stays at its edge
// instead of wrapping to the far side. A degenerate axis (zero or non-finite step) and NaN pack to 0.
std::uint32_t PackAxis(float coordinate, float min, float step, float maxSteps) {
    if (!(std::isfinite(step) && step != 0.0f)) return 0;
    // With min 0 and step 2, coordinate 7 gives 3.5 and packs to 4, which unpacks to 8.
    const float steps = PackedPosition::Round((coordinate - min) / step);
    // Written as a negation so that NaN, which fails every ordered comparison, is caught before
    // the cast to an integer.
    if (!(steps > 0.0f)) return 0;
    if (steps >= maxSteps) return static_cast<std::uint32_t>(maxSteps);
    return static_cast<std::uint32_t>(steps);
}

}  // namespace

// Equal corners give a step of 0, which PackAxis turns into 0 and ToVector3 back into Min.
PackedPositionBounds::PackedPositionBounds(Engine::Vector3 min, Engine::Vector3 max)
    : Min(min),
      Step((max.x - min.x) / HorizontalSteps, (max.y - min.y) / VerticalSteps,
           (max.z - min.z) / HorizontalSteps) {}

float PackedPosition::Round(float value) {
    const double v = value;
    double r = std::floor(v);
    const double fraction = v - r;
    // An exact half moves up only from an odd floor: 2.5 stays at 2, while 3.5 becomes 4.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return static_cast<float>(r);
}

PackedPosition PackedPosition::FromVector3(Engine::Vector3 position, const PackedPositionBounds& bounds) {
    PackedPosition packed;
    packed.PackedX =
        static_cast<std::uint16_t>(PackAxis(position.x, bounds.Min.x, bounds.Step.x, HorizontalSteps));
    packed.PackedY =
        static_cast<std::uint8_t>(PackAxis(position.y, bounds.Min.y, bounds.Step.y, VerticalSteps));
    packed.PackedZ =
        static_cast<std::uint16_t>(PackAxis(position.z, bounds.Min.z, bounds.Step.z, HorizontalSteps));
    return packed;
}

PackedPosition PackedPosition::FromVector3(const Config::SharedVector3& position,
                                           const PackedPositionBounds& bounds) {
    return FromVector3(Engine::Vector3(position.X, position.Y, position.Z), bounds);
}

Engine::Vector3 PackedPosition::ToVector3(const PackedPositionBounds& bounds) const {
    return {bounds.Min.x + bounds.Step.x * static_cast<float>(PackedX),
            bounds.Min.y + bounds.Step.y * static_cast<float>(PackedY),
            bounds.Min.z + bounds.Step.z * static_cast<float>(PackedZ)};
}

}  // namespace GameShared::Room::Data
