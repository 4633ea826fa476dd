/*
 * Turns triangles into a navigation mesh with Recast and answers position, boundary and path
 * queries on it with Detour. A build passes through heightfield, regions, contours and polygons
 * into one Detour mesh, which the returned instance owns while a registry keyed by agent type
 * refers to it weakly. Queries fetch the newest live mesh of the filter's agent type and snap the
 * given point to a polygon before doing anything else. Both halves share one encoding: a polygon's
 * area id is the area index + 1 and its flags hold 1 << index.
 */
#include "Engine/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

#include "Engine/Mesh.h"
#include "Engine/NavMeshInternal.h"
#include "Engine/Transform.h"

namespace Engine {

namespace {

// Room for the polygons of one path. A longer route is cut off at this count, which CalculatePath
// then reports as partial.
constexpr int MaxPathPolys = 256;
constexpr int MaxCorners = 256;
// Detour's own limit per polygon is also 6; with a higher value dtCreateNavMeshData would refuse
// the mesh.
constexpr int MaxVertsPerPoly = 6;

// Meshes in use by agent type; the latest instance of a type wins while it lives.
std::map<int, std::vector<std::weak_ptr<NavMeshData>>>& Registry() {
    // The entries are weak so that the registry never keeps a mesh alive: dropping the instance is
    // enough to take it out of use.
    static std::map<int, std::vector<std::weak_ptr<NavMeshData>>> registry;
    return registry;
}

// Recast builds into these and frees them with its own functions.
template <class T, void (*Free)(T*)>
struct RcPtr {
    // Owned from construction to destruction, so each throw during a build frees the stages made
    // so far. Copying is deleted because two owners would free the same object twice.
    T* p;
    explicit RcPtr(T* ptr) : p(ptr) {
        if (!p) throw std::bad_alloc();
    }
    ~RcPtr() { Free(p); }
    RcPtr(const RcPtr&) = delete;
    RcPtr& operator=(const RcPtr&) = delete;
    T& operator*() const { return *p; }
};

std::array<float, 3> ToDt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromDt(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

// The query points into the mesh, so it goes first. The null checks cover a build that throws
// before both have been allocated.
NavMeshData::~NavMeshData() {
    if (query) dtFreeNavMeshQuery(query);
    if (mesh) dtFreeNavMesh(mesh);
}

// Looks from the newest entry backwards and drops the dead ones on the way, so an older mesh that
// is still alive comes back into use once the newer one is gone. The returned pointer does not own
// the mesh: use it at once and do not keep it past the life of its instance.
NavMeshData* NavMeshData::Active(int agentTypeID) {
    auto& registry = Registry();
    auto it = registry.find(agentTypeID);
    if (it == registry.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        if (auto data = list.back().lock()) return data.get();
        list.pop_back();
    }
    return nullptr;
}

void NavMeshData::SetUpFilter(const NavMeshQueryFilter& filter, dtQueryFilter& out) {
    // Detour's polygon flags have 16 bits, so higher mask bits are dropped. AllAreas (-1) becomes
    // 0xFFFF and matches every area bit; a mask of 5 matches Walkable (1) and Jump (4). A polygon
    // passes when it shares at least one bit with the mask.
    out.setIncludeFlags(static_cast<unsigned short>(filter.areaMask & 0xFFFF));
    out.setExcludeFlags(0);
}

// Returns 0 when the search fails or no polygon that passes the filter is in the box; nearest is
// then left as it was, so check the result before reading it.
dtPolyRef NavMeshData::Nearest(Vector3 position, Vector3 halfExtents, const dtQueryFilter& filter,
                               Vector3& nearest) const {
    const auto center = ToDt(position);
    const auto extents = ToDt(halfExtents);
    dtPolyRef ref = 0;
    float point[3]{};
    if (dtStatusFailed(query->findNearestPoly(center.data(), extents.data(), &filter, &ref, point))) return 0;
    if (ref) nearest = FromDt(point);
    return ref;
}

NavMeshDataInstance::NavMeshDataInstance(NavMeshDataInstance&& other) noexcept
    : _data(std::move(other._data)) {}

NavMeshDataInstance& NavMeshDataInstance::operator=(NavMeshDataInstance&& other) noexcept {
    // Without this check a self-move would release the mesh in Remove before moving it.
    if (this != &other) {
        Remove();
        _data = std::move(other._data);
    }
    return *this;
}

NavMeshDataInstance::~NavMeshDataInstance() {
    Remove();
}

void NavMeshDataInstance::Remove() {
    // Releases the owning reference, which destroys the mesh and query. The registry entry expires
    // with it and is erased by a later Active or AddNavMeshData call.
    _data.reset();
}

void NavMeshBuildSource::Add(const Mesh& mesh, const Transform& transform, NavMeshArea area) {
    // Triangles added without areas so far are walkable.
    areas.resize(indices.size() / 3, NavMeshArea::Walkable);
    // Taken before the new vertices go in, since the mesh's indices count from its own first
    // vertex: with 4 vertices already present, index 2 becomes 6.
    const int base = static_cast<int>(vertices.size());
    for (const Vector3& v : mesh.Vertices()) vertices.push_back(transform.TransformPoint(v));
    // A negative index stays negative instead of being shifted onto another mesh's vertex, so the
    // range check in AddNavMeshData still catches it.
    for (int index : mesh.Triangles()) indices.push_back(index < 0 ? index : base + index);
    areas.insert(areas.end(), mesh.Triangles().size() / 3, area);
}

// Nothing is registered until every stage has succeeded, so a build that throws leaves the mesh in
// use for that agent type untouched.
NavMeshDataInstance NavMesh::AddNavMeshData(const NavMeshBuildSource& source,
                                            const NavMeshBuildSettings& settings) {
    const int triangleCount = static_cast<int>(source.indices.size() / 3);
    const int vertexCount = static_cast<int>(source.vertices.size());
    if (triangleCount == 0 || vertexCount == 0)
        throw std::runtime_error("NavMesh: the geometry has no triangles");
    // Recast reads vertices through these indices without checking them, so a bad one has to be
    // caught before the build.
    for (int index : source.indices)
        if (index < 0 || index >= vertexCount)
            throw std::runtime_error("NavMesh: a triangle index is out of range");

    std::vector<float> verts;
    verts.reserve(source.vertices.size() * 3);
    for (const Vector3& v : source.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});

    rcConfig cfg{};
    cfg.cs = settings.voxelSize;
    cfg.ch = settings.voxelHeight;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // Recast wants these in whole cells, rounded to the cautious side: height and radius up, climb
    // down. The defaults give 2.0 / 0.05 = 40 cells of height, 0.4 / 0.05 = 8 of climb and 0.5 /
    // 0.1 = 5 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Zero keeps even tiny separate regions. Regions below the merge size of 400 cells, 4 square
    // units at the default voxel size, are joined to a neighbour where possible.
    cfg.minRegionArea = 0;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = MaxVertsPerPoly;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), vertexCount, cfg.bmin, cfg.bmax);
    // Room above the top surface for the agent's height.
    cfg.bmax[1] += settings.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    RcPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        throw std::runtime_error("NavMesh: the heightfield could not be made");

    // Slope first, then the triangle's own area; area ids are the area index + 1 (0 is Recast's "none").
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertexCount, source.indices.data(),
                            triangleCount, areas.data());
    for (int i = 0; i < triangleCount; ++i) {
        const NavMeshArea area =
            static_cast<std::size_t>(i) < source.areas.size() ? source.areas[i] : NavMeshArea::Walkable;
        // A NotWalkable triangle is still rasterised, so it takes up space in the heightfield, but
        // with the null area. The other triangles get their id only if the slope test passed:
        // Walkable becomes 1 and Jump 3, while a too steep one stays at 0.
        if (area == NavMeshArea::NotWalkable)
            areas[i] = RC_NULL_AREA;
        else if (areas[i] != RC_NULL_AREA)
            areas[i] = static_cast<unsigned char>(static_cast<int>(area) + 1);
    }
    if (!rcRasterizeTriangles(&ctx, verts.data(), vertexCount, source.indices.data(), areas.data(),
                              triangleCount, *solid, cfg.walkableClimb))
        throw std::runtime_error("NavMesh: the geometry could not be rasterised");
    // These filters edit the spans in place and must run before the compact heightfield is built
    // from them: first low steps become walkable, then ledges and spots without headroom are taken
    // out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    // The order matters: erosion pulls the walkable area back from walls by the agent's radius, so
    // later queries can treat the agent as a point, and the regions are grown from the distance
    // field made just before them.
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        throw std::runtime_error("NavMesh: the walkable regions could not be made");

    RcPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        throw std::runtime_error("NavMesh: the contours could not be made");
    RcPtr<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh))
        throw std::runtime_error("NavMesh: the polygons could not be made");
    RcPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        throw std::runtime_error("NavMesh: the detail mesh could not be made");
    // Recast counts an empty result as success, so geometry that is all too steep, too low or too
    // narrow is turned into an error here.
    if (pmesh.p->npolys == 0) throw std::runtime_error("NavMesh: the geometry has no walkable surface");

    // Each polygon's flags hold its area bit, which the filters' area masks select.
    for (int i = 0; i < pmesh.p->npolys; ++i) {
        const unsigned char area = pmesh.p->areas[i];
        // Undoes the + 1 of the area id: id 1 gives bit 1 and id 3 gives bit 4. Flags of 0 match
        // no filter, which would hide the polygon from every query.
        pmesh.p->flags[i] = area == RC_NULL_AREA ? 0 : static_cast<unsigned short>(1u << (area - 1));
    }

    // The parameters only point into the Recast meshes, which must outlive dtCreateNavMeshData; it
    // copies what it needs into navData.
    dtNavMeshCreateParams params{};
    params.verts = pmesh.p->verts;
    params.vertCount = pmesh.p->nverts;
    params.polys = pmesh.p->polys;
    params.polyAreas = pmesh.p->areas;
    params.polyFlags = pmesh.p->flags;
    params.polyCount = pmesh.p->npolys;
    params.nvp = pmesh.p->nvp;
    params.detailMeshes = dmesh.p->meshes;
    params.detailVerts = dmesh.p->verts;
    params.detailVertsCount = dmesh.p->nverts;
    params.detailTris = dmesh.p->tris;
    params.detailTriCount = dmesh.p->ntris;
    // Detour takes the agent's size in world units, not in the cells that cfg holds.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, pmesh.p->bmin);
    rcVcopy(params.bmax, pmesh.p->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize))
        throw std::runtime_error("NavMesh: the navigation data could not be made");

    auto data = std::make_shared<NavMeshData>();
    data->agentTypeID = settings.agentTypeID;
    data->mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh takes over navData once init succeeds and frees it with the
    // tile. On failure the buffer still belongs to this function.
    if (!data->mesh || dtStatusFailed(data->mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        throw std::runtime_error("NavMesh: the navigation mesh could not be set up");
    }
    data->query = dtAllocNavMeshQuery();
    // 2048 is the number of nodes a search may use; a search that runs out returns the best path
    // found so far.
    if (!data->query || dtStatusFailed(data->query->init(data->mesh, 2048)))
        throw std::runtime_error("NavMesh: the navigation query could not be set up");
    data->boundsMin = FromDt(pmesh.p->bmin);
    data->boundsMax = FromDt(pmesh.p->bmax);

    auto& list = Registry()[settings.agentTypeID];
    // Clearing expired entries here keeps the list from growing with each rebuild, including those
    // that Active does not reach behind a live mesh.
    std::erase_if(list, [](const std::weak_ptr<NavMeshData>& w) { return w.expired(); });
    list.push_back(data);
    NavMeshDataInstance instance;
    instance._data = std::move(data);
    return instance;
}

int NavMesh::GetAreaFromName(std::string_view name) {
    if (name == "Walkable") return static_cast<int>(NavMeshArea::Walkable);
    if (name == "Not Walkable") return static_cast<int>(NavMeshArea::NotWalkable);
    if (name == "Jump") return static_cast<int>(NavMeshArea::Jump);
    return -1;
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                             const NavMeshQueryFilter& filter) {
    hit = NavMeshHit{};
    NavMeshData* data = NavMeshData::Active(filter.agentTypeID);
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!data || !(maxDistance >= 0.0f)) return false;
    dtQueryFilter dtFilter;
    NavMeshData::SetUpFilter(filter, dtFilter);
    Vector3 nearest{};
    const dtPolyRef ref =
        data->Nearest(sourcePosition, Vector3(maxDistance, maxDistance, maxDistance), dtFilter, nearest);
    if (!ref) return false;
    // The query searches a box; the answer must lie within the sphere.
    const float distance = Vector3::Distance(sourcePosition, nearest);
    // With maxDistance 1, a point offset by 1 along both x and z touches the box but is about 1.41
    // away, so it is refused.
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    data->mesh->getPolyArea(ref, &area);
    hit = NavMeshHit{nearest, distance, area == 0 ? 0 : 1 << (area - 1), true};
    return true;
}

bool NavMesh::FindClosestEdge(Vector3 sourcePosition, NavMeshHit& hit, const NavMeshQueryFilter& filter) {
    hit = NavMeshHit{};
    NavMeshData* data = NavMeshData::Active(filter.agentTypeID);
    if (!data) return false;
    dtQueryFilter dtFilter;
    NavMeshData::SetUpFilter(filter, dtFilter);
    Vector3 start{};
    const dtPolyRef ref = data->Nearest(sourcePosition, NavMeshData::AgentExtents, dtFilter, start);
    if (!ref) return false;
    const Vector3 span = data->boundsMax - data->boundsMin;
    // The longest side of the bounds sets the search radius, and the extra 1 keeps it above zero:
    // a mesh of 20 by 1 by 8 is searched to 21.
    const float radius = std::max({span.x, span.y, span.z}) + 1.0f;
    float distance = 0.0f;
    float point[3]{};
    float normal[3]{};
    const float center[3]{start.x, start.y, start.z};
    if (dtStatusFailed(
            data->query->findDistanceToWall(ref, center, radius, &dtFilter, &distance, point, normal)))
        return false;
    // Nothing within the radius leaves the answer at the radius with no point.
    if (!(distance < radius)) return false;
    unsigned char area = 0;
    data->mesh->getPolyArea(ref, &area);
    // The distance runs from the snapped start point, not from sourcePosition, and the mask is
    // that of the polygon the search started on.
    hit = NavMeshHit{Vector3(point[0], point[1], point[2]), distance, area == 0 ? 0 : 1 << (area - 1), true};
    return true;
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, const NavMeshQueryFilter& filter,
                            NavMeshPath& path) {
    // Cleared up front and set again only at the end, so each early return leaves an invalid path
    // without corners.
    path._status = NavMeshPathStatus::PathInvalid;
    path._corners.clear();
    NavMeshData* data = NavMeshData::Active(filter.agentTypeID);
    if (!data) return false;
    dtQueryFilter dtFilter;
    NavMeshData::SetUpFilter(filter, dtFilter);

    Vector3 start{};
    const dtPolyRef startRef = data->Nearest(sourcePosition, NavMeshData::AgentExtents, dtFilter, start);
    if (!startRef) return false;
    // The end polygon is the one nearest to the target anywhere on the mesh; a target away from it makes
    // the path partial.
    Vector3 end{};
    const Vector3 span = data->boundsMax - data->boundsMin;
    // Large enough for a box around the target to cover the whole mesh. With bounds from (0, 0, 0)
    // to (10, 2, 10) and a target at (30, 0, 0) it is 10 + 30 = 40, which spans x from -10 to 70.
    // The wide search runs only if the small box finds nothing.
    const float reach =
        std::max({span.x, span.y, span.z}) + Vector3::Distance(targetPosition, data->boundsMin);
    dtPolyRef endRef = data->Nearest(targetPosition, NavMeshData::AgentExtents, dtFilter, end);
    if (!endRef) endRef = data->Nearest(targetPosition, Vector3(reach, reach, reach), dtFilter, end);
    if (!endRef) return false;

    std::array<dtPolyRef, MaxPathPolys> polys{};
    int polyCount = 0;
    const auto startDt = ToDt(start);
    auto endDt = ToDt(end);
    const dtStatus status = data->query->findPath(startRef, endRef, startDt.data(), endDt.data(), &dtFilter,
                                                  polys.data(), &polyCount, MaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // Comparing the last polygon with the goal also catches a route that was cut off because it
    // did not fit into polys.
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
    if (partial) {
        // The search stopped short: walk to the point of the last polygon nearest to the end.
        float closest[3]{};
        data->query->closestPointOnPoly(polys[polyCount - 1], endDt.data(), closest, nullptr);
        endDt = {closest[0], closest[1], closest[2]};
    }
    const Vector3 reached = FromDt(endDt.data());
    // Off the mesh by more than the agent's reach counts as not arrived.
    const Vector3 offset = targetPosition - reached;
    // Height and ground distance have separate limits. This changes the status alone: the path
    // still leads to the reached point.
    if (std::abs(offset.y) > NavMeshData::AgentExtents.y ||
        Vector3(offset.x, 0.0f, offset.z).Magnitude() > NavMeshData::ArrivalTolerance)
        partial = true;

    std::array<float, MaxCorners * 3> corners{};
    int cornerCount = 0;
    // Pulls the polygon corridor tight into the corner points to walk through. The two null
    // arguments skip the corner flags and polygon references, which are not used here.
    if (dtStatusFailed(data->query->findStraightPath(startDt.data(), endDt.data(), polys.data(), polyCount,
                                                     corners.data(), nullptr, nullptr, &cornerCount,
                                                     MaxCorners)) ||
        cornerCount == 0)
        return false;
    path._corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path._corners.push_back(FromDt(&corners[static_cast<std::size_t>(i) * 3]));
    path._status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace Engine
