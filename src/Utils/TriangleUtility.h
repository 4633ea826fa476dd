#pragma once

#include "Engine/Math.h"

namespace Utils {

// Triangle coordinates in the x-y plane (the z of the 3D arguments is ignored).
class TriangleUtility {
public:
    // Weights of a, b and c; a degenerate triangle gives non-finite weights.
    static Engine::Vector3 ToBarycentric(Engine::Vector3 point, Engine::Vector3 a, Engine::Vector3 b,
                                         Engine::Vector3 c);
    static Engine::Vector2 FromBarycentric(Engine::Vector3 barycentric, Engine::Vector3 a, Engine::Vector3 b,
                                           Engine::Vector3 c);
    // Inside or on an edge or corner.
    static bool IsPointInTriangle(Engine::Vector2 point, Engine::Vector2 vertexA, Engine::Vector2 vertexB,
                                  Engine::Vector2 vertexC);
    static float Sign(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3);
};

}  // namespace Utils
