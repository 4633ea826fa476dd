#pragma once

// Where wandering and pursuing actors walk next.

#include <memory>
#include <string>

#include "Core/Gameplay/Fields/INavMeshQueries.h"
#include "Core/Gameplay/Fields/Values.h"
#include "Gameplay/Location/PointOfInterest/LocationPointOfInterest.h"

namespace Engine {
class RandomSource;
}
namespace Gameplay::Location {
class LocationManager;
}
namespace Core::Gameplay::ActorSystem {
class IActor;
}

namespace Core::Gameplay::Fields {

// The pursuit targets by pursuer; implemented by the pursuit bookkeeping.
class IPursuitTargets {
public:
    virtual ~IPursuitTargets() = default;
    // The actor the pursuer with that id chases, or nullptr.
    virtual ActorSystem::IActor* TryGetTarget(const std::string& pursuerId) = 0;
};

// One of the nearest points of interest of a category that the actor has not walked to yet.
class LocationPointOfInterestTargetPointProvider final : public ITargetPoint {
public:
    using POICategory = ::Gameplay::Location::PointOfInterest::LocationPointOfInterest::POICategory;

    bool TryGetTargetPoint(Engine::Vector3 fromPosition, const PositionSet& ignorePositions,
                           Engine::Vector3& position) override;

    int m_nearestCount = 3;
    POICategory m_selectType = POICategory::Trash;

    // The points come from this manager; from the gameplay services' one when unset.
    std::shared_ptr<::Gameplay::Location::LocationManager> locationManager;
    // The engine's shared source when unset.
    Engine::RandomSource* random = nullptr;
};

// The position of the actor that the pursuer chases.
class PursuitTargetPointProvider final : public ITargetPoint {
public:
    bool TryGetTargetPoint(Engine::Vector3 fromPosition, const PositionSet& ignorePositions,
                           Engine::Vector3& position) override;

    ActorSystem::IActor* _actor = nullptr;
    // The session's pursuit bookkeeping when unset.
    std::shared_ptr<IPursuitTargets> pursuitTargets;
};

// A random point at a whole distance in [m_minDistance, m_maxDistance) across the ground, snapped to the
// characters' navigation mesh.
class RandomTargetPointProvider final : public ITargetPoint {
public:
    bool TryGetTargetPoint(Engine::Vector3 fromPosition, const PositionSet& ignorePositions,
                           Engine::Vector3& position) override;

    int m_minDistance = 10;
    int m_maxDistance = 30;

    Engine::RandomSource* random = nullptr;
    std::shared_ptr<INavMeshQueries> queries = NavMeshQueries::Default();
};

}  // namespace Core::Gameplay::Fields
