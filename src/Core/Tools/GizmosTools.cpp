/*
 * Draws a circle sector as wire lines or builds it as a mesh. Both turn the middle direction back
 * by half the angle, walk the arc in 10-degree steps and finish on a separately computed end
 * point, so the sector closes exactly.
 */
#include "Core/Tools/GizmosTools.h"

#include <vector>

#include "Engine/Gizmos.h"

namespace Core::Tools {

using Engine::Quaternion;
using Engine::Vector3;

void GizmosTools::DrawWireSemicircle(Vector3 origin, Vector3 direction, float radius, float angle) {
    DrawWireSemicircle(origin, direction, radius, angle, Vector3::Up());
}

void GizmosTools::DrawWireSemicircle(Vector3 origin, Vector3 direction, float radius, float angle,
                                     Vector3 axis) {
    // direction is not normalised, so its length scales the drawn radius.
    const Vector3 start = Quaternion::AngleAxis(-angle / 2.0f, axis) * direction;
    const Vector3 end = Quaternion::AngleAxis(angle / 2.0f, axis) * direction;
    const bool fullCircle = angle == 360.0f;
    Vector3 point = origin + start * radius;
    if (!fullCircle) Engine::Gizmos::DrawLine(origin, point);
    // For 90 degrees k runs from 0 to 8 and the points reach 80; the line after the loop covers
    // the last 10. The step at k = 0 has no length, as it lands on the start point.
    for (int k = 0; angle / 10.0f > static_cast<float>(k); ++k) {
        const Vector3 next =
            origin + (Quaternion::AngleAxis(10.0f * static_cast<float>(k), axis) * start) * radius;
        Engine::Gizmos::DrawLine(point, next);
        point = next;
    }
    const Vector3 last = origin + end * radius;
    Engine::Gizmos::DrawLine(point, last);
    if (!fullCircle) Engine::Gizmos::DrawLine(last, origin);
}

std::shared_ptr<Engine::Mesh> GizmosTools::SemicircleMesh(float radius, int angle, Vector3 axis) {
    const Vector3 forward{0.0f, 0.0f, 1.0f};
    const Vector3 start = Quaternion::AngleAxis(-static_cast<float>(angle) / 2.0f, axis) * forward;
    const Vector3 end = Quaternion::AngleAxis(static_cast<float>(angle) / 2.0f, axis) * forward;
    const int n = angle / 10;

    std::vector<Vector3> vertices;
    // A negative n counts as 0 here, because converting it to size_t would ask for a huge reserve.
    vertices.reserve(static_cast<std::size_t>(n > 0 ? n : 0) + 3);
    vertices.push_back({0.0f, 0.0f, 0.0f});
    vertices.push_back(start * radius);
    for (int k = 0; k < n; ++k)
        vertices.push_back((Quaternion::AngleAxis(10.0f * static_cast<float>(k), axis) * start) * radius);
    vertices.push_back(end * radius);

    std::vector<int> triangles;
    // Vertex 0 is the centre. An angle of 90 gives n = 9, 12 vertices and 10 triangles, the first
    // of them flat because vertices 1 and 2 coincide.
    for (int k = 2; k <= n + 2; ++k) {
        triangles.push_back(0);
        triangles.push_back(k - 1);
        triangles.push_back(k);
    }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace Core::Tools
