#pragma once

// Switch one tag of a taggable on or off; both complete at once. An unset or destroyed taggable makes
// Execute fail with Engine::MissingReferenceException (a sequence logs it and runs on). Validation fills an
// unset taggable with the first one on the validated object or its children, and then requires it.

#include "Core/Gameplay/Actions/ActionBase.h"
#include "Engine/Ref.h"
#include "Gameplay/Taggable/TagNames.h"
#include "Gameplay/Taggable/Taggable.h"

namespace Gameplay::Taggable::Actions {

class TagAction : public Core::Gameplay::Actions::ActionBase {
public:
    // Authored.
    Engine::Ref<Taggable> _taggable;
    TagNames _tagName = TagNames::None;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

class TagAddAction final : public TagAction {
public:
    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;
};

class TagRemoveAction final : public TagAction {
public:
    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;
};

}  // namespace Gameplay::Taggable::Actions
