#pragma once

// The vertices and triangles of a UI graphic while its mesh is being built and modified.

#include <cstddef>
#include <vector>

#include "Engine/Color32.h"
#include "Engine/Math.h"
#include "Engine/Vector4.h"

namespace Engine {

struct UIVertex {
    Vector3 position{};
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0{};
    Vector4 uv1{};
};

class VertexHelper {
public:
    int CurrentVertCount() const { return static_cast<int>(_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(_indices.size()); }

    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    // std::out_of_range for an index that is not a vertex yet.
    void AddTriangle(int i0, int i1, int i2);
    // std::out_of_range for an index past the vertices.
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);

    // The triangles as a flat list, three vertices each (a vertex shared by triangles appears in each).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Appends the triangles of such a list; std::invalid_argument unless its length is a multiple of 3.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    void Clear() {
        _vertices.clear();
        _indices.clear();
    }

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

private:
    std::size_t CheckIndex(int i) const;

    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace Engine
