#pragma once

// The navigation-mesh queries of the battle positions and target points, behind an interface so that a
// test can script the answers; NavMeshQueries::Default() asks the engine's navigation mesh.

#include <memory>

#include "Engine/NavMesh.h"

namespace Core::Gameplay::Fields {

class INavMeshQueries {
public:
    virtual ~INavMeshQueries() = default;
    virtual bool SamplePosition(Engine::Vector3 sourcePosition, Engine::NavMeshHit& hit, float maxDistance,
                                const Engine::NavMeshQueryFilter& filter) = 0;
    virtual bool CalculatePath(Engine::Vector3 sourcePosition, Engine::Vector3 targetPosition,
                               const Engine::NavMeshQueryFilter& filter, Engine::NavMeshPath& path) = 0;
};

class NavMeshQueries final : public INavMeshQueries {
public:
    static const std::shared_ptr<INavMeshQueries>& Default() {
        static const std::shared_ptr<INavMeshQueries> instance = std::make_shared<NavMeshQueries>();
        return instance;
    }
    bool SamplePosition(Engine::Vector3 sourcePosition, Engine::NavMeshHit& hit, float maxDistance,
                        const Engine::NavMeshQueryFilter& filter) override {
        return Engine::NavMesh::SamplePosition(sourcePosition, hit, maxDistance, filter);
    }
    bool CalculatePath(Engine::Vector3 sourcePosition, Engine::Vector3 targetPosition,
                       const Engine::NavMeshQueryFilter& filter, Engine::NavMeshPath& path) override {
        return Engine::NavMesh::CalculatePath(sourcePosition, targetPosition, filter, path);
    }
};

// How far around a point the battle positions and target points look for the navigation mesh.
inline constexpr float NavMeshSampleRadius = 3.6f;

}  // namespace Core::Gameplay::Fields
