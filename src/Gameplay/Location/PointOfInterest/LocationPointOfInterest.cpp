/*
 * Keeps a point of interest registered with a location manager while it is enabled. A manager set
 * on the component goes before the current session's one. The chosen manager is remembered through
 * a weak pointer, so that removal later reaches the same manager.
 */
#include "Gameplay/Location/PointOfInterest/LocationPointOfInterest.h"

#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Engine/NavMesh.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/LocationManager.h"

namespace Gameplay::Location::PointOfInterest {

void LocationPointOfInterest::FindNavMeshPoint() {
    Engine::NavMeshHit hit;
    if (Engine::NavMesh::SamplePosition(
            GetTransform()->Position(), hit, NavMeshSampleDistance,
            Core::Gameplay::InteractionSystem::GlobalConstants::NPCNavMeshFilter()))
        NavMeshPoint = hit.position;
}

void LocationPointOfInterest::OnEnable() {
    // Sampled before registering, so that the manager is handed a component whose point has
    // already been looked up.
    FindNavMeshPoint();
    auto manager = locationManager;
    if (!manager && ::Gameplay::GameplayFlow::CurrentGameplaySession())
        manager =
            ::Gameplay::GameplayFlow::CurrentGameplaySession()->Services().TryGetService<LocationManager>();
    if (!manager) return;
    _locationManager = manager;
    manager->RegisterPOI(this);
}

void LocationPointOfInterest::OnDisable() {
    Unregister();
}

void LocationPointOfInterest::OnDestroy() {
    Unregister();
}

// Runs on disable and again on destroy; the reset makes the second call do nothing.
void LocationPointOfInterest::Unregister() {
    if (auto manager = _locationManager.lock()) manager->UnregisterPOI(this);
    _locationManager.reset();
}

}  // namespace Gameplay::Location::PointOfInterest
