/*
 * Each Execute makes one direct call on the referenced taggable and returns without awaiting
 * anything; the bool from AddTag or RemoveTag is dropped, so a tag already in the wanted state
 * passes silently.
 */
#include "Gameplay/Taggable/Actions/TagActions.h"

#include "Engine/GameObject.h"

namespace Gameplay::Taggable::Actions {

void TagAction::OnValidate(Engine::GameObject* validatedBy) {
    if (!_taggable && validatedBy) _taggable = validatedBy->GetComponentInChildren<Taggable>(true);
    ValidateReferenceForConsole(_taggable.Get());
}

Tasks::Task<void> TagAddAction::Execute(Engine::GameObject* /*data*/, Tasks::CancellationToken /*token*/) {
    (*_taggable).AddTag(_tagName);
    co_return;
}

Tasks::Task<void> TagRemoveAction::Execute(Engine::GameObject* /*data*/, Tasks::CancellationToken /*token*/) {
    (*_taggable).RemoveTag(_tagName);
    co_return;
}

}  // namespace Gameplay::Taggable::Actions
