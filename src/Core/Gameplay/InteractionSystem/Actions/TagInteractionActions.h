#pragma once

// The interaction actions that switch a tag of an authored taggable on or off (the taggable runs the
// tag's actions when it changed). Each completes at once; an unset taggable fails with
// Engine::MissingReferenceException.

#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Engine/Ref.h"
#include "Gameplay/Taggable/TagNames.h"
#include "Gameplay/Taggable/Taggable.h"

namespace Core::Gameplay::InteractionSystem::Actions {

// The authored taggable and tag of both tag actions.
class TagInteractionActionBase : public InteractionActionBase {
public:
    Engine::Ref<::Gameplay::Taggable::Taggable> _taggable;
    ::Gameplay::Taggable::TagNames _tagName = ::Gameplay::Taggable::TagNames::None;

protected:
    // Fills a missing taggable from the object or below it; required (a base template may leave it empty).
    void OnValidate(Engine::GameObject* gameObject) override;
};

class TagAddAction final : public TagInteractionActionBase {
public:
    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;
};

class TagRemoveAction final : public TagInteractionActionBase {
public:
    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;
};

}  // namespace Core::Gameplay::InteractionSystem::Actions
