/*
 * Plans paths through NavMesh and moves the owner's transform along their corners. SetDestination
 * and SetPath fill the corner list and point _nextCorner at the first one ahead; Update advances
 * that index, and once it passes the end the agent stands still while the corners stay stored.
 */
#include "Engine/NavMeshAgent.h"

#include <algorithm>

#include "Engine/NavMeshInternal.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace Engine {

void NavMeshAgent::SetIsStopped(bool stopped) {
    _isStopped = stopped;
}

bool NavMeshAgent::IsOnNavMesh() const {
    if (!IsActiveAndEnabled()) return false;
    NavMeshData* data = NavMeshData::Active(_agentTypeID);
    if (!data) return false;
    dtQueryFilter filter;
    NavMeshData::SetUpFilter(Filter(), filter);
    Vector3 nearest{};
    // Tests a box around the agent, so standing slightly off the surface still counts.
    return data->Nearest(GetTransform()->Position(), NavMeshData::AgentExtents, filter, nearest) != 0;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    // Kept when planning fails. On success SetPath replaces it with the path's last corner, which
    // for a partial path is the reachable end and not the target.
    _destination = target;
    if (!IsOnNavMesh() || !NavMesh::CalculatePath(GetTransform()->Position(), target, Filter(), _scratch)) {
        ResetPath();
        return false;
    }
    return SetPath(_scratch);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (path.Status() == NavMeshPathStatus::PathInvalid || path.Corners().empty()) {
        ResetPath();
        return false;
    }
    _corners.assign(path.Corners().begin(), path.Corners().end());
    _pathStatus = path.Status();
    _destination = _corners.back();
    // The first corner is where the path starts, under the agent.
    _nextCorner = _corners.size() > 1 ? 1 : 0;
    return true;
}

void NavMeshAgent::ResetPath() {
    _corners.clear();
    _nextCorner = 0;
    _pathStatus = NavMeshPathStatus::PathInvalid;
}

// Measures to the next corner and then corner to corner: 3 to the next one plus a last leg of 4
// gives 7.
float NavMeshAgent::RemainingDistance() const {
    if (_nextCorner >= _corners.size()) return 0.0f;
    float distance = Vector3::Distance(GetTransform()->Position(), _corners[_nextCorner]);
    for (std::size_t i = _nextCorner + 1; i < _corners.size(); ++i)
        distance += Vector3::Distance(_corners[i - 1], _corners[i]);
    return distance;
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavMeshHit hit;
    // Sampling comes first, so a failed warp leaves the position, path and velocity as they were.
    if (!NavMesh::SamplePosition(position, hit, NavMeshData::AgentExtents.y, Filter())) return false;
    ResetPath();
    GetTransform()->SetPosition(hit.position);
    _velocity = Vector3::Zero();
    return true;
}

void NavMeshAgent::Update() {
    const float dt = Time::DeltaTime();
    if (_isStopped || _nextCorner >= _corners.size() || !(dt > 0.0f)) {
        _velocity = Vector3::Zero();
        return;
    }
    Transform* transform = GetTransform();
    const Vector3 start = transform->Position();
    Vector3 position = start;
    // The distance to walk this frame, capped so the agent halts at the stopping distance. At
    // speed 3.5 and dt 0.1 it is 0.35, but with 1.2 left and a stopping distance of 1 it is 0.2.
    float budget = std::min(_speed * dt, std::max(0.0f, RemainingDistance() - _stoppingDistance));
    while (budget > 0.0f && _nextCorner < _corners.size()) {
        const Vector3 corner = _corners[_nextCorner];
        const float toCorner = Vector3::Distance(position, corner);
        // What is left after a corner goes into the next leg, so turns cost no time: 0.35 with a
        // corner 0.1 away leaves 0.25.
        if (toCorner <= budget) {
            position = corner;
            budget -= toCorner;
            ++_nextCorner;
        } else {
            position = Vector3::MoveTowards(position, corner, budget);
            budget = 0.0f;
        }
    }
    // Rounding can end a step a hair short of the corner, which would otherwise keep the path from
    // finishing.
    if (_nextCorner < _corners.size() && Vector3::Distance(position, _corners[_nextCorner]) < 1e-5f)
        ++_nextCorner;
    transform->SetPosition(position);
    _velocity = (position - start) / dt;
}

}  // namespace Engine
