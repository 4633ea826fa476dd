#pragma once

#include <optional>

#include "Engine/Math.h"

namespace Gameplay::Location::PointOfInterest {

// A place of a location that actors walk to (registered with the location manager while enabled).
class LocationPointOfInterest {
public:
    enum class POICategory : int { Trash = 0 };

    explicit LocationPointOfInterest(POICategory category = POICategory::Trash) : _category(category) {}

    POICategory Category() const { return _category; }
    // The point on the navigation mesh near the component; empty when none was found.
    std::optional<Engine::Vector3> NavMeshPoint;

private:
    POICategory _category;
};

}  // namespace Gameplay::Location::PointOfInterest
