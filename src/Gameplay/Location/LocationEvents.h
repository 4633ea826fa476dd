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
    // The player's interactor gained, respectively lost, a target.
    Engine::Event<const Core::Gameplay::InteractionSystem::InteractEventArgs&> OnTriggerEntered;
    Engine::Event<const Core::Gameplay::InteractionSystem::InteractEventArgs&> OnTriggerExited;
    // The location is being left or unloaded.
    Engine::Event<> OnBeforeLocationDestroyed;
};

}  // namespace Gameplay::Location
