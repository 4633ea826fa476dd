#pragma once

// The interaction actions that pass an interaction on: to another interactable, to an event handler of a
// character model, or to the current location as a completed or failed point. Each completes at once.

#include <memory>
#include <string>

#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Core/Gameplay/EventActionSystem/EventHandlerProviders.h"
#include "Core/Gameplay/EventActionSystem/IEventHandlerProvider.h"
#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"

namespace Core::Gameplay::InteractionSystem::Actions {

// Runs _interaction on the target's interactable with the same interactor; nothing when the target has none.
class ExecuteInteractionAction final : public TargetInteractionActionBase {
public:
    InteractionNames _interaction = InteractionNames::Select;

protected:
    Tasks::Task<void> ExecuteOnTarget(Engine::GameObject* target, IInteractable* interactable,
                                      IInteractor* interactor) override;
    void OnValidate(Engine::GameObject*) override {}
};

// Fires the named event of one category on the handler that m_handler finds for the target, by the name's
// hash; the handler's own run is not awaited. No handler is logged ("FireEventAction execute handler not
// found, target {0}"); a category outside the four throws std::out_of_range naming it.
class FireEventAction final : public TargetInteractionActionBase {
public:
    using EventCategory = EventActionSystem::EventActionsHandler::EventCategory;

    // Authored.
    std::string m_eventName;
    EventCategory m_eventCategory = EventCategory::Base;
    std::shared_ptr<EventActionSystem::IEventHandlerProvider> m_handler =
        std::make_shared<EventActionSystem::TargetEventHandlerProvider>();
    // Cache: the name hash of m_eventName, kept on load and save.
    int _eventId = 0;

    void OnBeforeSerialize() { UpdateEventId(); }
    void OnAfterDeserialize() { UpdateEventId(); }

protected:
    Tasks::Task<void> ExecuteOnTarget(Engine::GameObject* target, IInteractable* interactable,
                                      IInteractor* interactor) override;
    void OnValidate(Engine::GameObject* gameObject) override;

private:
    void UpdateEventId();
};

// Logs "SendInteractionCompleteEvent {0} {1}" (the interactable's actor id and its current state) and raises
// the current location's OnTriggerCompleted with the arguments.
class SendInteractionCompleteEvent final : public InteractionActionBase {
public:
    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject*) override {}
};

// Raises the current location's OnTriggerFailed with the arguments.
class SendInteractionFailEvent final : public InteractionActionBase {
public:
    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject*) override {}
};

}  // namespace Core::Gameplay::InteractionSystem::Actions
