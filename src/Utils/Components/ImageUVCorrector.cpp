/*
 * Walks the mesh's triangle stream twice, first for the bounds and then for the coordinates, since
 * no vertex can be placed before the extremes are known.
 */
#include "Utils/Components/ImageUVCorrector.h"

#include <algorithm>
#include <vector>

#include "Engine/Math.h"

namespace Utils::Components {

namespace {

// Equal bounds return 0 before the division by zero; with min 10 and max 30, a value of 15 gives 5
// / 20 = 0.25.
float Normalised(float value, float min, float max) {
    return min == max ? 0.0f : Engine::Mathf::Clamp01((value - min) / (max - min));
}

}  // namespace

void ImageUVCorrector::ModifyMesh(Engine::VertexHelper& vh) {
    std::vector<Engine::UIVertex> vertices;
    vh.GetUIVertexStream(vertices);
    // The bounds start from the first vertex, so an empty mesh has to leave here.
    if (vertices.empty()) return;
    float minX = vertices.front().position.x, maxX = minX;
    float minY = vertices.front().position.y, maxY = minY;
    for (const auto& v : vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    for (auto& v : vertices) {
        v.uv0.z = Normalised(v.position.x, minX, maxX);
        v.uv0.w = Normalised(v.position.y, minY, maxY);
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(vertices);
}

}  // namespace Utils::Components
