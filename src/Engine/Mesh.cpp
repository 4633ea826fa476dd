/*
 * Rebuilds a mesh's vertex normals by summing face normals over the index list and normalising at
 * the end; a vertex that no triangle uses gets a zero normal.
 */
#include "Engine/Mesh.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Engine {

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(_vertices.size(), Vector3{0.0f, 0.0f, 0.0f});
    for (std::size_t t = 0; t + 2 < _triangles.size(); t += 3) {
        const int i[3] = {_triangles[t], _triangles[t + 1], _triangles[t + 2]};
        for (int index : i)
            if (index < 0 || static_cast<std::size_t>(index) >= _vertices.size())
                throw std::out_of_range("Mesh " + _name + ": triangle index " + std::to_string(index) +
                                        " outside the vertices");
        // Left unnormalised: its length is twice the triangle's area, so larger triangles weigh
        // more.
        const Vector3 face =
            Vector3::Cross(_vertices[i[1]] - _vertices[i[0]], _vertices[i[2]] - _vertices[i[0]]);
        for (int index : i) normals[index] = normals[index] + face;
    }
    for (Vector3& n : normals) n = n.Normalized();
    // Assigned last, so a bad index throws with the previous normals intact.
    _normals = std::move(normals);
}

}  // namespace Engine
