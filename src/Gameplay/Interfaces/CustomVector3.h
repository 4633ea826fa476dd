#pragma once

#include "Engine/Math.h"

namespace Gameplay::Location::Configuration {

// A vector as the local save stores it (three floats, "x", "y", "z").
struct CustomVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    CustomVector3() = default;
    CustomVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // NOLINTNEXTLINE(google-explicit-constructor): a saved place is made from an engine position.
    CustomVector3(Engine::Vector3 vector) : x(vector.x), y(vector.y), z(vector.z) {}

    Engine::Vector3 ToVector3() const { return {x, y, z}; }

    friend bool operator==(const CustomVector3&, const CustomVector3&) = default;
};

}  // namespace Gameplay::Location::Configuration
