#pragma once

#include <string>

namespace Gameplay::Location {

// Whether a location counts as completed, for subsystems below the location world that need no more of
// it. Extended by the location manager's interface (implemented by LocationManager). Main thread.
class ILocationCompletion {
public:
    virtual ~ILocationCompletion() = default;

    // The location counts as completed (by its scenario or by the player's completed locations).
    virtual bool IsCompleteLocation(const std::string& locationId) const = 0;
};

}  // namespace Gameplay::Location
