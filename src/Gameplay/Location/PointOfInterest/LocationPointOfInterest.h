#pragma once

#include <memory>
#include <optional>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Gameplay::Location {
class LocationManager;
}

namespace Gameplay::Location::PointOfInterest {

// A place of a location that actors walk to (scene component). While enabled it is registered with the
// location manager, with the point of the navigation mesh near it that the NPCs may walk on. Main thread.
class LocationPointOfInterest : public Engine::Component {
public:
    enum class POICategory : int { Trash = 0 };

    // How far from the component the navigation mesh is searched.
    static constexpr float NavMeshSampleDistance = 3.6f;

    // Scene data.
    POICategory _category = POICategory::Trash;
    // Set in the scene; not read at run time.
    Engine::Ref<Engine::Transform> _target;
    // The manager registered with on enable; empty: the gameplay services' one, when they exist.
    std::shared_ptr<LocationManager> locationManager;

    POICategory Category() const { return _category; }
    // The point on the navigation mesh near the component; empty until one was found (a later miss keeps
    // the last one).
    std::optional<Engine::Vector3> NavMeshPoint;

    // Samples the navigation mesh within NavMeshSampleDistance with the NPCs' filter.
    void FindNavMeshPoint();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unregister();

    std::weak_ptr<LocationManager> _locationManager;
};

}  // namespace Gameplay::Location::PointOfInterest
