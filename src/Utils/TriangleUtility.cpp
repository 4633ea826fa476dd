/*
 * Works with ratios and signs of 2D cross products. ToBarycentric turns a point into three weights
 * that sum to one, and FromBarycentric blends the corners with such weights to get the point back.
 * IsPointInTriangle needs only the signs, so it does not divide.
 */
#include "Utils/TriangleUtility.h"

namespace Utils {

Engine::Vector3 TriangleUtility::ToBarycentric(Engine::Vector3 point, Engine::Vector3 a, Engine::Vector3 b,
                                               Engine::Vector3 c) {
    const float abx = b.x - a.x, aby = b.y - a.y;
    const float acx = c.x - a.x, acy = c.y - a.y;
    const float apx = point.x - a.x, apy = point.y - a.y;
    // Twice the signed area. Reversing the winding flips this and both numerators, so the weights
    // stay the same. For a (0,0), b (4,0), c (0,4) and point (1,1), d is 16 and the weights are
    // 0.5, 0.25, 0.25.
    const float d = abx * acy - aby * acx;
    const float u = (apx * acy - apy * acx) / d;
    const float w = (abx * apy - apx * aby) / d;
    return {1.0f - u - w, u, w};
}

Engine::Vector2 TriangleUtility::FromBarycentric(Engine::Vector3 k, Engine::Vector3 a, Engine::Vector3 b,
                                                 Engine::Vector3 c) {
    return {k.x * a.x + k.y * b.x + k.z * c.x, k.x * a.y + k.y * b.y + k.z * c.y};
}

bool TriangleUtility::IsPointInTriangle(Engine::Vector2 point, Engine::Vector2 vertexA,
                                        Engine::Vector2 vertexB, Engine::Vector2 vertexC) {
    const float d1 = Sign(point, vertexA, vertexB);
    const float d2 = Sign(point, vertexB, vertexC);
    const float d3 = Sign(point, vertexC, vertexA);
    const bool hasNegative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPositive = d1 > 0 || d2 > 0 || d3 > 0;
    // Mixed signs mean outside; a zero counts as neither sign, and either winding works.
    return !(hasNegative && hasPositive);
}

float TriangleUtility::Sign(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

}  // namespace Utils
