/*
 * Adds a tag to the authored taggable or removes it; the base class fills in the taggable during
 * validation and leaves an authored one alone.
 */
#include "Core/Gameplay/InteractionSystem/Actions/TagInteractionActions.h"

#include "Engine/GameObject.h"

namespace Core::Gameplay::InteractionSystem::Actions {

void TagInteractionActionBase::OnValidate(Engine::GameObject* gameObject) {
    if (!_taggable && gameObject)
        _taggable = gameObject->GetComponentInChildren<::Gameplay::Taggable::Taggable>();
    ValidateSceneObjectForConsole(_taggable, true, true);
}

// Only _taggable is used; the interaction's own arguments play no part.
Tasks::Task<void> TagAddAction::Execute(InteractEventArgs, Tasks::CancellationToken) {
    (*_taggable).AddTag(_tagName);
    co_return;
}

Tasks::Task<void> TagRemoveAction::Execute(InteractEventArgs, Tasks::CancellationToken) {
    (*_taggable).RemoveTag(_tagName);
    co_return;
}

}  // namespace Core::Gameplay::InteractionSystem::Actions
