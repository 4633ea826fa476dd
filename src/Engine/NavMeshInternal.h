#pragma once

// The Detour side of a built navigation mesh, shared by the mesh queries and the agents. Engine-internal:
// only engine .cpp files include it.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "Engine/Math.h"
#include "Engine/NavMesh.h"

namespace Engine {

class NavMeshData {
public:
    // How far around a position an agent or a path end is looked for on the mesh.
    static constexpr Vector3 AgentExtents{0.5f, 2.0f, 0.5f};
    // A path end further than this (across the ground) from its target makes the path partial.
    static constexpr float ArrivalTolerance = 0.01f;

    NavMeshData() = default;
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;
    ~NavMeshData();

    // The mesh in use for the agent type, or nullptr.
    static NavMeshData* Active(int agentTypeID);
    static void SetUpFilter(const NavMeshQueryFilter& filter, dtQueryFilter& out);

    // The polygon nearest to position within the box, with the nearest point on it; 0 when none.
    dtPolyRef Nearest(Vector3 position, Vector3 halfExtents, const dtQueryFilter& filter,
                      Vector3& nearest) const;

    int agentTypeID = 0;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    Vector3 boundsMin{};
    Vector3 boundsMax{};
};

}  // namespace Engine
