#pragma once

#include <string>

#include "Tasks/Task.h"

namespace Gameplay::Lobby::Map {

// The state a world-map destination shows.
enum class DestinationState : int { NONE = 0, AVAILABLE = 1, COMPLETE = 2, LOCKED = 3, HIDDEN = 4 };

// A destination of the world map: the location it opens and its popup. Implemented by the lobby
// subsystem's map destinations. Main thread.
class IMapDestination {
public:
    virtual ~IMapDestination() = default;
    // The id of the location the destination opens.
    virtual const std::string& LocationSceneKey() const = 0;
    // Shows the destination's popup; completes when it is shown.
    virtual Tasks::Task<void> ShowDestination() = 0;
};

}  // namespace Gameplay::Lobby::Map
