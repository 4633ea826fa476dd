#pragma once

#include <memory>
#include <vector>

#include "Core/Gameplay/States/IStatesController.h"

namespace Core::Gameplay::States {

// The state machine of a real actor. Setting the current state again exits and re-enters it, unless the
// state locks its own name.
class StatesController : public IStatesController {
public:
    // One state named Main, without locks or handlers.
    StatesController();
    StatesController(StateNames defaultState, std::vector<std::shared_ptr<IState>> states);

    const IState* Current() const override { return _currentState.get(); }
    void Initialize() override;
    bool SetState(StateNames id) override;
    void SetDefaultState() override;
    void Dispose() override;
    void SetSceneObject(Engine::GameObject* sceneObject) override { _sceneObject = sceneObject; }
    void Validate(Engine::GameObject* validatedBy) override;

    // Authored. _current follows Current.
    StateNames _current = StateNames::Main;
    StateNames _default = StateNames::Main;
    std::vector<std::shared_ptr<IState>> _states;

private:
    void Transition(const std::shared_ptr<IState>& next);

    std::shared_ptr<IState> _currentState;
    Engine::GameObject* _sceneObject = nullptr;
};

// The state machine of a hidden actor: it only remembers the current state's name. Every transition is
// allowed; setting the current id again changes nothing.
class VirtualStatesController : public IStatesController {
public:
    const IState* Current() const override { return _currentState.get(); }
    void Initialize() override {}
    bool SetState(StateNames id) override;
    void SetDefaultState() override {}
    void Dispose() override {}
    void SetSceneObject(Engine::GameObject* /*sceneObject*/) override {}

private:
    std::unique_ptr<IState> _currentState;
};

}  // namespace Core::Gameplay::States
