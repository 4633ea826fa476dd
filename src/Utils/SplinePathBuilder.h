#pragma once

// Places pooled effect objects at stored points while it is enabled: one frame after it is enabled it
// takes an effect from App::ObjectsPool() for each point (the effect ids in turn), and one frame after it is
// disabled it gives them back. Neither happens once the component has been destroyed.

#include <string>
#include <utility>
#include <vector>

#include "Core/Pools/PooledBehaviour.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Utils {

class SplinePathBuilder : public Engine::Component {
public:
    // A place local to the container; the rotation in Euler degrees.
    struct SpawnPoint {
        Engine::Vector3 Position;
        Engine::Vector3 Rotation;
    };

    // Scene set-up.
    void SetVfxs(std::vector<std::string> vfxs) { _vfxs = std::move(vfxs); }
    void SetContainer(Engine::Transform* container) { _container = container; }
    void SetDistance(float distance) { _distance = distance; }
    void SetPoints(std::vector<SpawnPoint> points) { _points = std::move(points); }

    // ClearPoints, then for each point i an effect of id _vfxs[i mod count] from the pool, marked with a
    // PooledBehaviour of that id, under the container at the point. Points without effect ids fail with
    // std::logic_error; a missing pool with std::logic_error.
    void CreatePoints();
    // Gives every placed effect back to the pool under its id, in order, and forgets them.
    void ClearPoints();

    const std::vector<Engine::Ref<Core::Pools::PooledBehaviour>>& CurrentPoints() const {
        return _currentPoints;
    }

protected:
    void Awake() override { _cancellationToken = DestroyCancellationToken(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Tasks::Task<void> CreatePointsNextFrame();
    Tasks::Task<void> ClearPointsNextFrame();

    std::vector<std::string> _vfxs;
    Engine::Ref<Engine::Transform> _container;
    float _distance = 0.0f;  // an editor setting only
    std::vector<SpawnPoint> _points;

    std::vector<Engine::Ref<Core::Pools::PooledBehaviour>> _currentPoints;
    Tasks::CancellationToken _cancellationToken;
};

}  // namespace Utils
