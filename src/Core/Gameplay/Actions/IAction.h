#pragma once

// The contracts of authored action lists: an action runs on some data (a scene object for the generic
// actions, interaction arguments for the interaction actions) and is validated by the scene object that
// carries it. Main thread.

#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Engine {
class GameObject;
}

namespace Core::Gameplay::Actions {

template <class TValidatedBy>
class IValidatedBy {
public:
    virtual ~IValidatedBy() = default;
    virtual void Validate(TValidatedBy validatedBy) = 0;
};

template <class TData>
class IActionBase : public IValidatedBy<Engine::GameObject*> {
public:
    // A skipped action is configured but switched off: sequences pass over it.
    virtual bool Skip() const = 0;
    // Completes when the action's work is done (or at once for actions that run in the background).
    virtual Tasks::Task<void> Execute(TData data, Tasks::CancellationToken token) = 0;
};

class IAction : public IActionBase<Engine::GameObject*> {};

}  // namespace Core::Gameplay::Actions
