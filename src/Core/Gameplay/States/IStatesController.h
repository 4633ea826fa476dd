#pragma once

// An actor's state machine over the named states. Implemented here (the real controller and its states,
// the virtual controller of a hidden actor); the actor manager changes states, actions and conditions read
// them. Main thread.

#include "Core/Gameplay/States/StateNames.h"
#include "Core/IDisposable.h"

namespace Engine {
class GameObject;
}

namespace Core::Gameplay::States {

class IState : public ::Core::IDisposable {
public:
    virtual StateNames Id() const = 0;
    // The actor's scene object; nullptr for a state without one.
    virtual Engine::GameObject* SceneObject() const = 0;
    // Called only by the controller.
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual bool IsTransitionAvailable(StateNames state) const = 0;
    // The editor check of the state against its object.
    virtual void Validate(Engine::GameObject* /*validatedBy*/) {}
};

// A state that is handed the actor's scene object by its controller.
class IObjectWithSceneObject {
public:
    virtual ~IObjectWithSceneObject() = default;
    virtual void SetSceneObject(Engine::GameObject* sceneObject) = 0;
};

class IStatesController : public ::Core::IDisposable, public IObjectWithSceneObject {
public:
    // The current state; nullptr before the first one is entered.
    virtual const IState* Current() const = 0;
    // Before the first SetState: hands the scene object on to the states.
    virtual void Initialize() = 0;
    // True when a state with that id exists (also when the current state refused the change).
    virtual bool SetState(StateNames id) = 0;
    virtual void SetDefaultState() = 0;
    virtual void Validate(Engine::GameObject* /*validatedBy*/) {}
};

}  // namespace Core::Gameplay::States
