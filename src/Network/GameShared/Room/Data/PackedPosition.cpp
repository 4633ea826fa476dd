#include "Network/GameShared/Room/Data/PackedPosition.h"

#include <cmath>

namespace GameShared::Room::Data {

namespace {

constexpr float HorizontalSteps = 65535.0f;
constexpr float VerticalSteps = 255.0f;

// Float to a signed 32-bit integer as the server's platform does it: an out-of-range value or NaN gives
// the integer indefinite 0x80000000 (whose low bits are 0) instead of undefined behaviour.
std::uint32_t ToInt32Bits(float value) {
    if (!(value > -2147483648.0f && value < 2147483648.0f)) return 0x80000000u;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
}

std::uint32_t PackAxis(float coordinate, float min, float step) {
    const float steps = (coordinate - min) / step;
    return ToInt32Bits(PackedPosition::Round(steps));
}

}  // namespace

PackedPositionBounds::PackedPositionBounds(Engine::Vector3 min, Engine::Vector3 max)
    : Min(min),
      Step((max.x - min.x) / HorizontalSteps, (max.y - min.y) / VerticalSteps,
           (max.z - min.z) / HorizontalSteps) {}

float PackedPosition::Round(float value) {
    const double v = value;
    double r = std::floor(v);
    const double fraction = v - r;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return static_cast<float>(r);
}

PackedPosition PackedPosition::FromVector3(Engine::Vector3 position, const PackedPositionBounds& bounds) {
    PackedPosition packed;
    packed.PackedX = static_cast<std::uint16_t>(PackAxis(position.x, bounds.Min.x, bounds.Step.x) & 0xFFFFu);
    packed.PackedY = static_cast<std::uint8_t>(PackAxis(position.y, bounds.Min.y, bounds.Step.y) & 0xFFu);
    packed.PackedZ = static_cast<std::uint16_t>(PackAxis(position.z, bounds.Min.z, bounds.Step.z) & 0xFFFFu);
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
