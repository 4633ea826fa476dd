#pragma once

// Four floats: texture coordinates with extra channels and similar packed values.

#include <iosfwd>

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}

    // Exact, unlike the approximate comparisons of Vector3.
    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

std::ostream& operator<<(std::ostream& os, const Vector4& v);

}  // namespace Engine
