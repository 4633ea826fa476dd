#pragma once

#include <functional>
#include <utility>

#include "Core/Gameplay/InteractionSystem/ActorEventArgs.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Engine/Event.h"
#include "Gameplay/Interfaces/ILocationBattleEvents.h"

namespace Gameplay::NewBattle::Core {
class BattleResult;
}

namespace Gameplay::Location {

// The event hub of the current location, held by the location manager for its whole life. Each raiser
// does nothing without a subscriber. Raised on the main thread.
class LocationEvents : public ILocationBattleEvents {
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
    // A battle of the location started, respectively its view finished with that result.
    Engine::Event<> OnBattleStarted;
    Engine::Event<const NewBattle::Core::BattleResult&> OnBattleEnded;

    void BeforeLocationDestroyed() { OnBeforeLocationDestroyed.Invoke(); }
    void BattleStarted() override { OnBattleStarted.Invoke(); }
    // Logs "LocationEvents BattleEnded <result type>" first.
    void BattleEnded(const NewBattle::Core::BattleResult& result) override;
    Engine::Subscription SubscribeBattleEnded(
        std::function<void(const NewBattle::Core::BattleResult&)> handler) override {
        return OnBattleEnded.Subscribe(std::move(handler));
    }
};

}  // namespace Gameplay::Location
