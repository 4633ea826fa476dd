#pragma once

// What a state does while it is entered: run actions, call editor-bound callbacks, move the actor.
// Called only by its state, with the actor's lifetime token; asynchronous work is started, not awaited.

#include "Core/IDisposable.h"
#include "Tasks/Cancellation.h"

namespace Engine {
class GameObject;
}

namespace Core::Gameplay::States {

class IState;

struct ChangeStateEventArgs {
    // The actor's scene object.
    Engine::GameObject* Target = nullptr;
    // The state entered or left.
    const IState* State = nullptr;
};

class IStateHandler : public ::Core::IDisposable {
public:
    virtual void OnStateEnter(const ChangeStateEventArgs& eventArgs, Tasks::CancellationToken token) = 0;
    virtual void OnStateExit(const ChangeStateEventArgs& eventArgs, Tasks::CancellationToken token) = 0;
    virtual void Validate(Engine::GameObject* /*validatedBy*/) {}
    void Dispose() override {}
};

}  // namespace Core::Gameplay::States
