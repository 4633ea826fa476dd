/*
 * Changes actors' states and pursuit targets on behalf of interactions. The actions take their
 * actor from the event arguments, the target object or an authored reference, then pass the change
 * to the actor manager or the pursuing manager, which they fetch from the gameplay services at the
 * moment of use. Nothing here awaits, so the change has been requested by the time an action's
 * task ends.
 */
#include "Core/Gameplay/InteractionSystem/Actions/ActorInteractionActions.h"

#include <stdexcept>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Transform.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Pursuing/PursuingManager.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::Gameplay::InteractionSystem::Actions {
using States::StateNames;

namespace {

// Throws instead of falling back to a default position, so that no distance is measured to a
// made-up point.
Engine::Vector3 PositionOf(ActorSystem::IActor& actor) {
    Engine::GameObject* object = actor.ActorObject();
    if (!object) throw std::logic_error("the actor " + actor.Id() + " is not on the scene");
    return object->GetTransform()->Position();
}

}  // namespace

Tasks::Task<void> SetActorStateAction::ExecuteOnTarget(Engine::GameObject* target, IInteractable*,
                                                       IInteractor*) {
    if (target)
        if (auto* actor = target->GetComponent<ActorSystem::IActor>())
            ::Gameplay::GameplayFlow::GetGameplayService<ActorSystem::IActorManager>()->SetActorState(*actor,
                                                                                                      _state);
    co_return;
}

Tasks::Task<void> PursueOrAlertByDistanceAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    ActorSystem::IActor* actor = data.Interactable ? data.Interactable->Actor() : nullptr;
    if (!actor) {
        // This cancels the tokens of all running interactions of the point, not just the one this
        // action belongs to.
        if (data.Interactable) data.Interactable->RequestToCancelInteractions();
        co_return;
    }
    StateNames state = StateNames::Alert;
    if (::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Pursuing::PursuingManager>()->CanPursue(
            actor->Id())) {
        // The interactor matters only once pursuit is allowed: an actor that may not pursue turns
        // alert even without one.
        ActorSystem::IActor* interactorActor = data.Interactor ? data.Interactor->Actor() : nullptr;
        if (!interactorActor)
            throw std::logic_error("PursueOrAlertByDistanceAction: the interactor has no actor");
        const Engine::Vector3 offset = PositionOf(*interactorActor) - PositionOf(*actor);
        // Both sides are squared, which spares a square root. With _distance 2 the limit is 4: an
        // offset of (1, 0, 1) gives 2 and pursues, while (2, 0, 0) gives 4 and stays alert.
        if (offset.SqrMagnitude() < _sqrDistance) state = StateNames::Pursuit;
    }
    // With no current state yet, the new one is always set.
    const States::IState* current = actor->States().Current();
    if (!current || current->Id() != state)
        ::Gameplay::GameplayFlow::GetGameplayService<ActorSystem::IActorManager>()->SetActorState(*actor,
                                                                                                  state);
}

void PursuingTargetActionBase::OnValidate(Engine::GameObject* gameObject) {
    // An authored actor is kept; only an empty reference is filled.
    if (!_actor && gameObject) _actor = gameObject->GetComponent<ActorSystem::Actor>();
    ValidateSceneObjectForConsole(_actor, false, true);
}

Tasks::Task<void> ResetPursuingTargetAction::Execute(InteractEventArgs, Tasks::CancellationToken) {
    ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Pursuing::PursuingManager>()->ResetTarget(
        (*_actor).Id());
    co_return;
}

Tasks::Task<void> SetPursuingTargetAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    ActorSystem::IActor* target = data.Interactor ? data.Interactor->Actor() : nullptr;
    if (target) {
        ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Pursuing::PursuingManager>()->SetTarget(
            (*_actor).Id(), target);
    } else if (data.Interactable) {
        data.Interactable->RequestToCancelInteractions();
    }
    co_return;
}

}  // namespace Core::Gameplay::InteractionSystem::Actions
