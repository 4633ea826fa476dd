#pragma once

// Navigation meshes for walking characters: a mesh is built (with Recast) from the walkable triangles of a
// location and queried (with Detour) for sampled positions and paths. Meshes are kept per agent type; a
// query with a filter whose agent type has no mesh finds nothing. Main-thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Math.h"

namespace Engine {

class Mesh;
class Transform;

// The areas a triangle of the walkable geometry can carry, by index; an area mask holds 1 << index.
enum class NavMeshArea : std::uint8_t { Walkable = 0, NotWalkable = 1, Jump = 2 };

// Triangles to walk on (indices into vertices, three per triangle) with the area of each triangle (the
// default is Walkable for every triangle when the list is empty). Triangles of NotWalkable are obstacles
// that the mesh leaves out.
struct NavMeshBuildSource {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<NavMeshArea> areas;

    // Appends the mesh's triangles where the transform places them, all of one area. Triangles face up when
    // wound clockwise seen from above, as the engine's meshes are.
    void Add(const Mesh& mesh, const Transform& transform, NavMeshArea area = NavMeshArea::Walkable);
};

// The size of the agents the mesh is made for and the resolution of the build.
struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;  // degrees
    float voxelSize = 0.1f;
    float voxelHeight = 0.05f;
};

struct NavMeshQueryFilter {
    static constexpr int AllAreas = -1;
    int areaMask = AllAreas;
    int agentTypeID = 0;
};

struct NavMeshHit {
    Vector3 position{};
    float distance = 0.0f;
    int mask = 0;  // the area bit of the polygon hit
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A path as its corners from start to end. Partial: the target cannot be reached and the path ends at the
// reachable point nearest to it. Invalid: no path (start off the mesh, or no mesh).
class NavMeshPath {
public:
    NavMeshPath() = default;
    // A path worked out elsewhere (a scripted answer in tests).
    NavMeshPath(NavMeshPathStatus status, std::vector<Vector3> corners)
        : _status(status), _corners(std::move(corners)) {}

    NavMeshPathStatus Status() const { return _status; }
    const std::vector<Vector3>& Corners() const { return _corners; }
    void ClearCorners() {
        _corners.clear();
        _status = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavMesh;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> _corners;
};

class NavMeshData;

// A built mesh in use for its agent type; the mesh is taken out of use when the instance goes. A newer
// instance for the same agent type replaces the older one while it lives.
class NavMeshDataInstance {
public:
    NavMeshDataInstance() = default;
    NavMeshDataInstance(const NavMeshDataInstance&) = delete;
    NavMeshDataInstance& operator=(const NavMeshDataInstance&) = delete;
    NavMeshDataInstance(NavMeshDataInstance&& other) noexcept;
    NavMeshDataInstance& operator=(NavMeshDataInstance&& other) noexcept;
    ~NavMeshDataInstance();

    bool Valid() const { return _data != nullptr; }
    void Remove();

private:
    friend class NavMesh;
    std::shared_ptr<NavMeshData> _data;
};

class NavMesh {
public:
    // Builds the mesh of the source and puts it in use; throws std::runtime_error when the geometry gives no
    // walkable surface.
    static NavMeshDataInstance AddNavMeshData(const NavMeshBuildSource& source,
                                              const NavMeshBuildSettings& settings = {});

    // The area index of "Walkable", "Not Walkable" and "Jump", or -1 for another name.
    static int GetAreaFromName(std::string_view name);

    // The nearest point of the mesh within maxDistance of sourcePosition on an area of the filter.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                               const NavMeshQueryFilter& filter);

    // The point of the mesh's boundary nearest to sourcePosition (on the polygon under it), within the
    // mesh's extent; hit.distance is the distance to it. False off the mesh or without a boundary.
    static bool FindClosestEdge(Vector3 sourcePosition, NavMeshHit& hit, const NavMeshQueryFilter& filter);

    // The path from sourcePosition to targetPosition over areas of the filter; true for a complete or
    // partial path. The path is only allocated into when it has less room than the corners need.
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition,
                              const NavMeshQueryFilter& filter, NavMeshPath& path);
};

}  // namespace Engine
