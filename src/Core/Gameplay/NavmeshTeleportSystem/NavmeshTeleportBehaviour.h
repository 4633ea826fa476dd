#pragma once

// Sits on the player's character and puts it back on the walkable navigation mesh when it has been off it
// for maxTimeOffNavmesh seconds: at most once per checkInterval it looks for the player's mesh within 3.6
// of the character's root, and a point found nearer than maxDistanceToOffNavmesh counts as on the mesh and
// is remembered. Runs after every frame's updates, on the engine's game time (which starts at 0, so a
// character off the mesh at its first check may be moved back at once).

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/NavMesh.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Core::Gameplay::NavmeshTeleportSystem {

class NavmeshTeleportBehaviour : public Engine::Component {
public:
    // The character's root; the component's own transform when unset.
    Engine::Ref<Engine::Transform> transformToTeleport;
    float maxTimeOffNavmesh = 5.0f;
    float checkInterval = 1.0f;
    float maxDistanceToOffNavmesh = 1.0f;

    Engine::Vector3 LastNavmeshPosition() const { return _lastNavmeshPosition; }
    double LastTimeOnNavmesh() const { return _lastTimeOnNavmesh; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Transform& Root() const;
    void CheckOnNavmesh(double now);
    void ReturnWhenDue(double now);

    Engine::NavMeshHit _hit;
    Engine::Vector3 _position{};
    double _lastCheckTime = 0.0;
    Engine::Vector3 _lastNavmeshPosition{};
    double _lastTimeOnNavmesh = 0.0;
};

}  // namespace Core::Gameplay::NavmeshTeleportSystem
