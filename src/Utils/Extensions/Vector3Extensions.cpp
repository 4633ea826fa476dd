#include "Utils/Extensions/Vector3Extensions.h"

#include <cmath>
#include <stdexcept>

namespace Utils::Extensions {

namespace {

float ScaleFactor(int decimalPlaces) {
    float factor = 1.0f;
    for (int i = 0; i < decimalPlaces; ++i) factor *= 10.0f;
    return factor;
}

// Nearest whole number, halfway to even; computed in double, where the float's fraction is exact.
float RoundHalfToEven(float value) {
    const double v = value;
    const double floor = std::floor(v);
    const double fraction = v - floor;
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    return static_cast<float>(rounded);
}

}  // namespace

Engine::Vector3 Vector3Extensions::Round(Engine::Vector3 vector, int decimalPlaces) {
    const float factor = ScaleFactor(decimalPlaces);
    return {RoundHalfToEven(vector.x * factor) / factor, RoundHalfToEven(vector.y * factor) / factor,
            RoundHalfToEven(vector.z * factor) / factor};
}

Engine::Vector3 Vector3Extensions::RoundPosition(Engine::Vector3 vector, int decimalPlaces) {
    const float factor = ScaleFactor(decimalPlaces);
    return {RoundHalfToEven(vector.x * factor) / factor, std::ceil(vector.y * factor) / factor,
            RoundHalfToEven(vector.z * factor) / factor};
}

float Vector3Extensions::RotationPositiveAngels(float angle) {
    if (!std::isfinite(angle)) throw std::invalid_argument("Vector3Extensions: an angle must be finite");
    // Far out, stepping by 360 no longer changes the float; fmod is exact and lands where the steps would.
    if (std::abs(angle) > 1.0e6f) angle = std::fmod(angle, 360.0f);
    while (angle < 0.0f) angle += 360.0f;
    while (angle > 360.0f) angle -= 360.0f;
    return angle;
}

bool Vector3Extensions::IsRotationEquals(float a, float b) {
    const float difference = RotationPositiveAngels(a) - RotationPositiveAngels(b);
    return difference > -0.1f && difference < 0.1f;
}

bool Vector3Extensions::IsRotationEquals(Engine::Vector3 a, Engine::Vector3 b) {
    return IsRotationEquals(a.x, b.x) && IsRotationEquals(a.y, b.y) && IsRotationEquals(a.z, b.z);
}

}  // namespace Utils::Extensions
