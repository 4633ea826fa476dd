/*
 * Gives states their default enter and exit steps and turns their requests into events, so a state
 * never calls its flow directly.
 */
#include "Core/Flow/FlowState.h"

#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/TypeName.h"

namespace Core::Flow {

const std::string& FlowState::FullName() const {
    return Engine::FullTypeName(typeid(*this));
}

Tasks::Task<void> FlowState::OnEnter(Tasks::CancellationToken /*token*/) {
    Engine::Debug::Log(Engine::Format("FlowState {0} OnEnter", FullName()));
    // No coroutine is involved, so the line is logged at the call itself, before the task is
    // awaited.
    return Tasks::CompletedTask();
}

Tasks::Task<void> FlowState::OnExit(Tasks::CancellationToken /*token*/) {
    Engine::Debug::Log(Engine::Format("FlowState {0} OnExit", FullName()));
    return Tasks::CompletedTask();
}

// The target is stored weakly, so states that lead to each other, A to B and B to A, form no
// ownership cycle.
void FlowState::AddTransition(std::string transitionKey, const std::shared_ptr<FlowState>& targetState) {
    _transitions.push_back(FlowStateTransition{std::move(transitionKey), targetState});
}

void FlowState::RequestTransition(const std::string& transitionKey) {
    Engine::Debug::Log(Engine::Format("FlowState {0} RequestTransition {1}", FullName(), transitionKey));
    OnTransitionRequested.Invoke(transitionKey);
}

void FlowState::Stop() {
    Engine::Debug::Log(Engine::Format("FlowState {0} Stop", FullName()));
    OnStopRequested.Invoke();
}

}  // namespace Core::Flow
