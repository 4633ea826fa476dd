/*
 * Keeps a mesh as a vertex list plus a flat list of indices into it, and converts it to and from
 * an unindexed triangle stream. Vertex access and new triangles pass through one bounds check, so
 * vertices must be added before the triangles that use them.
 */
#include "Engine/UI/VertexHelper.h"

#include <stdexcept>
#include <string>

namespace Engine {

std::size_t VertexHelper::CheckIndex(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= _vertices.size())
        throw std::out_of_range("VertexHelper: vertex " + std::to_string(i) + " of " +
                                std::to_string(_vertices.size()));
    return static_cast<std::size_t>(i);
}

void VertexHelper::AddTriangle(int i0, int i1, int i2) {
    // All three are checked before the insert, so a bad index leaves the list unchanged.
    CheckIndex(i0);
    CheckIndex(i1);
    CheckIndex(i2);
    _indices.insert(_indices.end(), {i0, i1, i2});
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    vertex = _vertices[CheckIndex(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    _vertices[CheckIndex(i)] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(_indices.size());
    for (int i : _indices) stream.push_back(_vertices[CheckIndex(i)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    if (stream.size() % 3 != 0)
        throw std::invalid_argument("VertexHelper: a triangle stream of " + std::to_string(stream.size()) +
                                    " vertices");
    // Taken before the insert: with 4 vertices present, a stream of 3 gets indices 4, 5 and 6.
    const int first = CurrentVertCount();
    _vertices.insert(_vertices.end(), stream.begin(), stream.end());
    for (std::size_t i = 0; i < stream.size(); ++i) _indices.push_back(first + static_cast<int>(i));
}

}  // namespace Engine
