#pragma once

#include "Core/Gameplay/InteractionSystem/ActorEventArgs.h"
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

    // The player's interactor took a point as a target, respectively dropped it.
    Engine::Event<const Core::Gameplay::InteractionSystem::InteractEventArgs&> OnTriggerEntered;
    Engine::Event<const Core::Gameplay::InteractionSystem::InteractEventArgs&> OnTriggerExited;
    // An actor of the location is about to be destroyed.
    Engine::Event<const Core::Gameplay::InteractionSystem::ActorEventArgs&> OnBeforeActorDestroyed;

    void EnterPoint(const Core::Gameplay::InteractionSystem::InteractEventArgs& args) {
        OnTriggerEntered.Invoke(args);
    }
    void ExitPoint(const Core::Gameplay::InteractionSystem::InteractEventArgs& args) {
        OnTriggerExited.Invoke(args);
    }
    void BeforeActorDestroyed(const Core::Gameplay::InteractionSystem::ActorEventArgs& args) {
        OnBeforeActorDestroyed.Invoke(args);
    }
    // The location is being left or unloaded.
    Engine::Event<> OnBeforeLocationDestroyed;
};

}  // namespace Gameplay::Location
