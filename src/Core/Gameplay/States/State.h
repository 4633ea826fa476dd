#pragma once

#include <memory>
#include <vector>

#include "Core/Gameplay/States/IStateHandler.h"
#include "Core/Gameplay/States/IStatesController.h"

namespace Core::Gameplay::States {

// One named state of a real actor: the states it refuses to hand over to and the handlers it runs on
// entry and exit. Handlers see enter and exit in pairs; a state entered while its actor is being
// destroyed runs none, and its later exit runs none either.
class State : public IState, public IObjectWithSceneObject {
public:
    State() = default;
    State(StateNames name, std::vector<StateNames> lockTransitions,
          std::vector<std::shared_ptr<IStateHandler>> handlers = {});

    StateNames Id() const override { return _name; }
    Engine::GameObject* SceneObject() const override { return _sceneObject; }
    void SetSceneObject(Engine::GameObject* sceneObject) override { _sceneObject = sceneObject; }
    void Enter() override;
    void Exit() override;
    bool IsTransitionAvailable(StateNames state) const override;
    void Validate(Engine::GameObject* validatedBy) override;
    void Dispose() override;

    // Authored.
    StateNames _name = StateNames::Main;
    std::vector<StateNames> _lockTransitions;
    std::vector<std::shared_ptr<IStateHandler>> _handlers;

private:
    Engine::GameObject* _sceneObject = nullptr;
    // The lifetime token of the actor, taken at each Enter.
    Tasks::CancellationToken _lifetimeToken;
    std::size_t _handlersCount = 0;
};

}  // namespace Core::Gameplay::States
