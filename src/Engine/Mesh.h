#pragma once

// Geometry shared by renderers and particle shapes. Headless: only the data, nothing is uploaded.

#include <string>
#include <utility>
#include <vector>

#include "Engine/Bounds.h"
#include "Engine/Math.h"

namespace Engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    void SetVertices(std::vector<Vector3> vertices) { _vertices = std::move(vertices); }
    // Three vertex indices per triangle.
    const std::vector<int>& Triangles() const { return _triangles; }
    void SetTriangles(std::vector<int> triangles) { _triangles = std::move(triangles); }
    const std::vector<Vector3>& Normals() const { return _normals; }
    // One normal per vertex: the normalised sum of the normals of the triangles that use it.
    void RecalculateNormals();

    // How many blend shapes the mesh carries (headless: only their number).
    int BlendShapeCount() const { return _blendShapeCount; }
    void SetBlendShapeCount(int count) { _blendShapeCount = count; }
    Bounds GetBounds() const { return _bounds; }
    void SetBounds(Bounds bounds) { _bounds = bounds; }

private:
    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    std::vector<Vector3> _normals;
    Bounds _bounds;
    int _blendShapeCount = 0;
};

}  // namespace Engine
