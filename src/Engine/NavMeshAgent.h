#pragma once

// A character that walks the navigation mesh of its agent type. A destination is planned at once (no path
// is ever pending) and the agent follows the path's corners at its speed each frame, stopping within its
// stopping distance of the end. Stopping keeps the path; a new destination replaces it.

#include <cstddef>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/NavMesh.h"

namespace Engine {

class NavMeshAgent : public Component {
public:
    bool IsStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    int AgentTypeID() const { return _agentTypeID; }
    void SetAgentTypeID(int id) { _agentTypeID = id; }
    int AreaMask() const { return _areaMask; }
    void SetAreaMask(int mask) { _areaMask = mask; }

    // Whether the agent stands on the mesh of its agent type (enabled and within reach of a polygon).
    bool IsOnNavMesh() const;

    // Plans a path to the target and follows it; false (and no path) when the agent is off the mesh or no
    // path leads towards the target.
    bool SetDestination(Vector3 target);
    // Follows a path calculated elsewhere; false for an invalid one.
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    Vector3 Destination() const { return _destination; }

    bool PathPending() const { return false; }
    bool HasPath() const { return !_corners.empty(); }
    NavMeshPathStatus PathStatus() const { return _pathStatus; }
    const std::vector<Vector3>& PathCorners() const { return _corners; }
    // Along the rest of the path; 0 without a path.
    float RemainingDistance() const;

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }

    // Moves the agent to a point without walking, dropping its path.
    bool Warp(Vector3 position);

protected:
    void Update() override;

private:
    NavMeshQueryFilter Filter() const { return {_areaMask, _agentTypeID}; }

    bool _isStopped = false;
    float _speed = 3.5f;
    float _stoppingDistance = 0.0f;
    int _agentTypeID = 0;
    int _areaMask = NavMeshQueryFilter::AllAreas;
    Vector3 _destination{};
    Vector3 _velocity{};
    NavMeshPathStatus _pathStatus = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> _corners;  // kept between paths so that replanning reuses the storage
    std::size_t _nextCorner = 0;
    NavMeshPath _scratch;
};

}  // namespace Engine
