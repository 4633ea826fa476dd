/*
 * Moves an actor between its states. In the real controller both ways of choosing a state end in
 * Transition, which asks the current state for permission, exits it and enters the next. The
 * virtual controller replaces a single placeholder state instead, so no handlers run.
 */
#include "Core/Gameplay/States/StatesController.h"

#include <utility>

#include "Core/Gameplay/States/State.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"

namespace Core::Gameplay::States {

namespace {

// The one state of a virtual controller: no object, no handlers, every transition allowed.
class VirtualState final : public IState {
public:
    explicit VirtualState(StateNames id) : _id(id) {}
    StateNames Id() const override { return _id; }
    Engine::GameObject* SceneObject() const override { return nullptr; }
    void Enter() override {}
    void Exit() override {}
    bool IsTransitionAvailable(StateNames /*state*/) const override { return true; }
    void Dispose() override {}

private:
    StateNames _id;
};

}  // namespace

StatesController::StatesController() {
    _states.push_back(std::make_shared<State>(StateNames::Main, std::vector<StateNames>{}));
}

StatesController::StatesController(StateNames defaultState, std::vector<std::shared_ptr<IState>> states)
    : _default(defaultState), _states(std::move(states)) {}

void StatesController::Initialize() {
    // The cast gives null for an empty entry and for a state that takes no scene object, so both
    // are passed over. The scene object must be set on the controller beforehand, since this hands
    // on the pointer held now.
    for (const auto& state : _states)
        if (auto* withObject = dynamic_cast<IObjectWithSceneObject*>(state.get()))
            withObject->SetSceneObject(_sceneObject);
}

bool StatesController::SetState(StateNames id) {
    for (const auto& state : _states) {
        if (state && state->Id() == id) {
            // True means that the id was found; it is also returned when the current state's lock
            // refuses the transition.
            Transition(state);
            return true;
        }
    }
    Engine::Debug::LogError(Engine::Format("SetState id {0} not found", ToString(id)));
    // An unknown id leaves an existing state alone. Only a controller without a state falls back
    // to the default, and the result is still false.
    if (!_currentState) SetDefaultState();
    return false;
}

void StatesController::SetDefaultState() {
    for (const auto& state : _states) {
        if (state && state->Id() == _default) {
            // The default gets no privilege: a current state that locks it stays current.
            Transition(state);
            return;
        }
    }
    // A missing default is logged once and the first state taken, without going round again.
    Engine::Debug::LogError(Engine::Format("SetState id {0} not found", ToString(_default)));
    if (!_states.empty() && _states.front()) Transition(_states.front());
}

void StatesController::Transition(const std::shared_ptr<IState>& next) {
    if (_currentState && !_currentState->IsTransitionAvailable(next->Id())) return;
    // Kept alive across the exit: a handler may change the list.
    const std::shared_ptr<IState> previous = _currentState;
    // Exit handlers still see the old state as current, while enter handlers already see the new
    // one, because both fields change between the two calls.
    if (previous) previous->Exit();
    _currentState = next;
    _current = next->Id();
    next->Enter();
}

void StatesController::Dispose() {
    for (const auto& state : _states)
        if (state) state->Dispose();
}

void StatesController::Validate(Engine::GameObject* validatedBy) {
    for (const auto& state : _states)
        if (state) state->Validate(validatedBy);
}

bool VirtualStatesController::SetState(StateNames id) {
    // Real states re-enter on the same id; here the existing object is kept.
    if (_currentState && _currentState->Id() == id) return true;
    if (_currentState) _currentState->Exit();
    _currentState = std::make_unique<VirtualState>(id);
    _currentState->Enter();
    return true;
}

}  // namespace Core::Gameplay::States
