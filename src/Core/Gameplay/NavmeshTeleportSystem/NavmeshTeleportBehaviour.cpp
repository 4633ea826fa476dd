/*
 * Each late update reads the root's position, samples the navigation mesh if a check is due, then
 * moves the root back if the last good sample is too old. The two steps share _lastTimeOnNavmesh
 * and _lastNavmeshPosition.
 */
#include "Core/Gameplay/NavmeshTeleportSystem/NavmeshTeleportBehaviour.h"

#include "Core/Gameplay/Fields/INavMeshQueries.h"
#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Physics.h"
#include "Engine/Time.h"

namespace Core::Gameplay::NavmeshTeleportSystem {

void NavmeshTeleportBehaviour::Awake() {
    _lastNavmeshPosition = Root().Position();
}

void NavmeshTeleportBehaviour::LateUpdate() {
    _position = Root().Position();
    const double now = Engine::Time::GameTime();
    // Checking first lets a good sample in this frame postpone a return that would otherwise be
    // due.
    CheckOnNavmesh(now);
    ReturnWhenDue(now);
}

Engine::Transform& NavmeshTeleportBehaviour::Root() const {
    Engine::Transform* root = transformToTeleport.Get();
    return root ? *root : *GetTransform();
}

void NavmeshTeleportBehaviour::CheckOnNavmesh(double now) {
    if (now < _lastCheckTime + checkInterval) return;
    // Set before sampling, so a failed check also waits a full interval.
    _lastCheckTime = now;
    if (!Engine::NavMesh::SamplePosition(_position, _hit, Fields::NavMeshSampleRadius,
                                         InteractionSystem::GlobalConstants::PlayerNavMeshFilter()))
        return;
    if (Engine::Vector3::Distance(_hit.position, _position) >= maxDistanceToOffNavmesh) return;
    _lastTimeOnNavmesh = now;
    _lastNavmeshPosition = _hit.position;
}

void NavmeshTeleportBehaviour::ReturnWhenDue(double now) {
    // With the default 5 seconds and a last good sample at 20, checks failing from 21 on lead to a
    // return at 25.
    if (now < _lastTimeOnNavmesh + maxTimeOffNavmesh) return;
    Engine::Debug::LogError(Engine::Format("NavmeshTeleportBehaviour ReturnAgentOnNavmesh distance {0}",
                                           Engine::Vector3::Distance(_position, _lastNavmeshPosition)));
    Root().SetPosition(_lastNavmeshPosition);
    _position = _lastNavmeshPosition;
    // Colliders of the character are met where it now stands by the queries of this frame.
    Engine::Physics::SyncTransforms();
    // Restarts the waiting time; otherwise the return would repeat each frame until a check
    // succeeded.
    _lastTimeOnNavmesh = now;
}

}  // namespace Core::Gameplay::NavmeshTeleportSystem
