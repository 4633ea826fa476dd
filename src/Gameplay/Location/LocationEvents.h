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

    // Raised by the interaction actions that report a point's end; nothing happens without a listener.
    void CompletePoint(const Core::Gameplay::InteractionSystem::InteractEventArgs& args) {
        OnTriggerCompleted.Invoke(args);
    }
    void FailPoint(const Core::Gameplay::InteractionSystem::InteractEventArgs& args) {
        OnTriggerFailed.Invoke(args);
    }
};

}  // namespace Gameplay::Location
