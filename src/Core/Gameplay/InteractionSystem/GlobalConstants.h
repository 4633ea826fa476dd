#pragma once

// Gameplay constants that several gameplay systems share.

#include <cstdint>

#include "Engine/NavMesh.h"

namespace Core::Gameplay::InteractionSystem {

class GlobalConstants {
public:
    static constexpr int HealthLimit = 100;
    // How far from a point the navigation mesh is searched when a position is snapped onto it.
    static constexpr float NavMeshCorrectDistance = 3.5999999f;
    static constexpr const char* Player_Tag = "Player";
    static constexpr const char* Body_Tag = "Body";
    // Milliseconds of a blackout screen: before the caller goes on, the rest, and in all.
    static constexpr int BlackoutTimeStart = 200;
    static constexpr int BlackoutTimeWait = 450;
    static constexpr int BlackoutTotalTime = 650;

    // The agent type under which the player's navigation mesh is built; characters walk on type 0.
    static constexpr int PlayerAgentTypeID = static_cast<std::int32_t>(0xEC178CA9u);

    // Characters: the "Walkable" area on agent type 0.
    static Engine::NavMeshQueryFilter NPCNavMeshFilter() { return {WalkableMask(), 0}; }
    // The player: the same area on the player's agent type.
    static Engine::NavMeshQueryFilter PlayerNavMeshFilter() { return {WalkableMask(), PlayerAgentTypeID}; }

private:
    static int WalkableMask() { return 1 << Engine::NavMesh::GetAreaFromName("Walkable"); }
};

}  // namespace Core::Gameplay::InteractionSystem
