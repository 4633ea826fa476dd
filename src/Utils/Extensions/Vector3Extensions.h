#pragma once

#include "Engine/Math.h"

namespace Utils::Extensions {

class Vector3Extensions {
public:
    // Each component rounded to decimalPlaces (none for zero or fewer), a value exactly halfway going to
    // the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static Engine::Vector3 Round(Engine::Vector3 vector, int decimalPlaces = 2);
    // x and z as Round; y rounded upward.
    static Engine::Vector3 RoundPosition(Engine::Vector3 vector, int decimalPlaces = 2);
    // The angles brought into [0, 360] differ by less than 0.1 degrees (so 0 and 360 differ).
    // std::invalid_argument for an angle that is not finite.
    static bool IsRotationEquals(float a, float b);
    // All three axis pairs are equal in that sense.
    static bool IsRotationEquals(Engine::Vector3 a, Engine::Vector3 b);

private:
    static float RotationPositiveAngels(float angle);
};

}  // namespace Utils::Extensions
