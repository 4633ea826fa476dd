#pragma once

#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Engine/Event.h"

namespace Gameplay::Location {

// The event hooks of the current location, held by the location manager; the location world subsystem
// adds the others. Raised on the main thread.
class LocationEvents {
public:
    // An interaction point of the location completed, respectively failed.
    Engine::Event<const Core::Gameplay::InteractionSystem::InteractEventArgs&> OnTriggerCompleted;
    Engine::Event<const Core::Gameplay::InteractionSystem::InteractEventArgs&> OnTriggerFailed;
};

}  // namespace Gameplay::Location
