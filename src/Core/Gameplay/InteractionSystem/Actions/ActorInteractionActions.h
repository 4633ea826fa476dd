#pragma once

// The interaction actions on actors: their states and their pursuit of the interactor. Each completes at
// once.

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Core/Gameplay/States/StateNames.h"
#include "Engine/Ref.h"

namespace Core::Gameplay::InteractionSystem::Actions {

// When the target carries an actor, asks the location's actor registry to set its state to _state; nothing
// otherwise.
class SetActorStateAction final : public TargetInteractionActionBase {
public:
    States::StateNames _state = States::StateNames::Main;

protected:
    Tasks::Task<void> ExecuteOnTarget(Engine::GameObject* target, IInteractable* interactable,
                                      IInteractor* interactor) override;
    void OnValidate(Engine::GameObject*) override {}
};

// The interactable's actor notices the interactor: it pursues when it may (PursuingManager::CanPursue) and
// the interactor's actor is nearer than _distance (strictly), else it is alert. The state is set only when
// it changes. Without an interactable actor the interactable's interactions are cancelled instead; a
// pursuing actor without an interactor actor on the scene fails the action (std::logic_error).
class PursueOrAlertByDistanceAction final : public InteractionActionBase {
public:
    // Authored.
    float _distance = 2.0f;
    // Cache: _distance squared, kept on load and save.
    float _sqrDistance = 4.0f;

    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;

    void OnBeforeSerialize() { _sqrDistance = _distance * _distance; }
    void OnAfterDeserialize() { _sqrDistance = _distance * _distance; }

protected:
    void OnValidate(Engine::GameObject*) override {}
};

// The authored actor whose pursuit target the two pursuit target actions change.
class PursuingTargetActionBase : public InteractionActionBase {
public:
    Engine::Ref<ActorSystem::Actor> _actor;

protected:
    // Fills a missing actor from the object's own Actor component; required, may be the object itself.
    void OnValidate(Engine::GameObject* gameObject) override;
};

// Removes _actor's pursuit target (an unset actor fails with Engine::MissingReferenceException).
class ResetPursuingTargetAction final : public PursuingTargetActionBase {
public:
    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;
};

// Makes the interactor's actor the pursuit target of _actor; without an interactor actor the
// interactable's interactions are cancelled instead.
class SetPursuingTargetAction final : public PursuingTargetActionBase {
public:
    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;
};

}  // namespace Core::Gameplay::InteractionSystem::Actions
