/*
 * Hands an interaction on to other receivers: an interactable on the target, an event handler, or
 * the events of the current location. The first two work from a target object, the last two from
 * the whole event arguments. FireEventAction depends on a hash that must be computed from the
 * event name before it runs, which its serialization hooks do.
 */
#include "Core/Gameplay/InteractionSystem/Actions/InteractionEventActions.h"

#include <stdexcept>
#include <string>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/EventActionSystem/IEventHandler.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Engine/Animator.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/LocationEvents.h"
#include "Gameplay/Location/LocationManager.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::Gameplay::InteractionSystem::Actions {

namespace {

::Gameplay::Location::LocationEvents& CurrentLocationEvents() {
    // Looked up on each call and not kept, so the events come from the location manager registered
    // at that moment.
    return ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Location::LocationManager>()
        ->LocationEvents();
}

}  // namespace

Tasks::Task<void> ExecuteInteractionAction::ExecuteOnTarget(Engine::GameObject* target, IInteractable*,
                                                            IInteractor* interactor) {
    // The interactor is passed through as it is, null included, since ExecuteInteraction accepts a
    // null one.
    if (target)
        if (auto* interactable = target->GetComponent<IInteractable>())
            interactable->ExecuteInteraction(_interaction, interactor);
    co_return;
}

void FireEventAction::UpdateEventId() {
    // Code that assigns m_eventName at run time must get this called again through a serialization
    // hook, or the previous event's id is fired.
    _eventId = Engine::Animator::StringToHash(m_eventName);
}

Tasks::Task<void> FireEventAction::ExecuteOnTarget(Engine::GameObject* target, IInteractable*, IInteractor*) {
    // An unset provider is a setup error and throws, whereas a provider that finds no handler for
    // this target is only logged.
    if (!m_handler) throw Engine::MissingReferenceException("FireEventAction: m_handler is not set");
    // The target may be null here; it is left to the provider whether it needs one.
    EventActionSystem::IEventHandler* handler = m_handler->GetHandler(target);
    if (!handler) {
        Engine::Debug::LogError(Engine::Format("FireEventAction execute handler not found, target {0}",
                                               target ? target->Name() : std::string("null")));
        co_return;
    }
    // The same hash goes to whichever category is chosen. Forget() detaches the handler's task, so
    // this action ends without waiting for the effect or animation to finish.
    switch (m_eventCategory) {
        case EventCategory::Base:
            handler->FireEventById(_eventId).Forget();
            break;
        case EventCategory::VFX:
            handler->VFXById(_eventId).Forget();
            break;
        case EventCategory::SFX:
            handler->SFXById(_eventId).Forget();
            break;
        case EventCategory::Animation:
            handler->PlayAnimationById(_eventId).Forget();
            break;
        default:
            throw std::out_of_range(Engine::Format("m_eventCategory {0} is not an event category",
                                                   static_cast<int>(m_eventCategory)));
    }
}

void FireEventAction::OnValidate(Engine::GameObject*) {
    ValidateStringForConsole(m_eventName);
    ValidateReferenceForConsole(m_handler);
}

Tasks::Task<void> SendInteractionCompleteEvent::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    // A point without an actor (or one before its first state) still completes; the line says what is
    // missing.
    ActorSystem::IActor* actor = data.Interactable ? data.Interactable->Actor() : nullptr;
    // Each step tolerates a null from the one before: without an actor the line ends in "null
    // null", and with actor "a1" before its first state in "a1 null".
    const States::IState* state = actor ? actor->States().Current() : nullptr;
    const std::string id = actor ? actor->Id() : std::string("null");
    Engine::Debug::Log(state ? Engine::Format("SendInteractionCompleteEvent {0} {1}", id, state->Id())
                             : Engine::Format("SendInteractionCompleteEvent {0} {1}", id, "null"));
    // The arguments go on unchanged, so listeners must also cope with a missing interactable or
    // actor.
    CurrentLocationEvents().CompletePoint(data);
    co_return;
}

Tasks::Task<void> SendInteractionFailEvent::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    CurrentLocationEvents().FailPoint(data);
    co_return;
}

}  // namespace Core::Gameplay::InteractionSystem::Actions
