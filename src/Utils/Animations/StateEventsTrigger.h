#pragma once

// Attached to an animation state (or sub-state machine): reports entering and leaving it as events, for
// views, transitions and actions that react when an animation reaches or leaves a state.

#include "Engine/Animator.h"
#include "Engine/Event.h"

namespace Utils::Animations {

class StateEventsTrigger : public Engine::StateMachineBehaviour {
public:
    // The state's short name hash.
    Engine::Event<int> OnStateEnterHandler;
    Engine::Event<int> OnStateExitHandler;
    // The sub-state machine's path hash.
    Engine::Event<int> OnStateMachineEnterHandler;
    Engine::Event<int> OnStateMachineExitHandler;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override {
        OnStateEnterHandler.Invoke(stateInfo.shortNameHash);
    }
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override {
        OnStateExitHandler.Invoke(stateInfo.shortNameHash);
    }
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override {
        OnStateMachineEnterHandler.Invoke(stateMachinePathHash);
    }
    void OnStateMachineExit(Engine::Animator& animator, int stateMachinePathHash) override {
        OnStateMachineExitHandler.Invoke(stateMachinePathHash);
    }
};

}  // namespace Utils::Animations
