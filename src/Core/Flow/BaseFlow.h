#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Core/Flow/FlowState.h"
#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::Flow {

struct BaseFlowDefinition;

// A string-keyed state machine with a history stack. States ask for a transition by key; the flow exits
// the current state and enters the target under its token. "OnReturned" goes back through the history by
// walking the shortest chain of transitions to the previous state. Built in code (CreateState,
// AddTransition on the states, SetEntryState) or from a BaseFlowDefinition whose states come from the
// FlowStateRegistry.
//
// Main thread only. Transitions are neither queued nor guarded: CurrentState changes as soon as a
// transition starts. Hold flows in a std::shared_ptr: transitions that are under way keep their flow
// (and the states they exit and enter) alive.
class BaseFlow : public IDisposable, public std::enable_shared_from_this<BaseFlow> {
public:
    static constexpr const char* ReturnToPreviousStateKey = "OnReturned";
    static constexpr const char* OnCompletedStateKey = "OnCompleted";

    explicit BaseFlow(Tasks::CancellationToken token);
    // Builds the flow from the definition; throws when a state class is not registered (std::logic_error),
    // a class name occurs twice (std::invalid_argument) or a target or entry name is unknown
    // (std::out_of_range).
    BaseFlow(const BaseFlowDefinition& definition, Tasks::CancellationToken token);
    BaseFlow(const BaseFlow&) = delete;
    BaseFlow& operator=(const BaseFlow&) = delete;
    ~BaseFlow() override;

    Engine::Event<> OnStopped;
    // Raised with the state's full name after a state's OnEnter failed (the failure is logged first).
    Engine::Event<const std::string&> OnStateEnterFailed;

    // The state entered last; nullptr before Run and after Dispose.
    const std::shared_ptr<FlowState>& CurrentState() const { return _currentState; }
    const std::shared_ptr<FlowState>& EntryState() const { return _entryState; }
    // Every state, in creation order.
    const std::vector<std::shared_ptr<FlowState>>& AllStates() const { return _allStates; }
    // The states to go back to, oldest first (the last one is the top).
    const std::vector<std::shared_ptr<FlowState>>& TransitionHistory() const { return _transitionHistory; }
    const Tasks::CancellationToken& Token() const { return _token; }

    template <class T>
    requires std::is_base_of_v<FlowState, T> && std::is_default_constructible_v<T> std::shared_ptr<T>
    CreateState() {
        auto state = std::make_shared<T>();
        AddState(state);
        return state;
    }

    void SetEntryState(std::shared_ptr<FlowState> state) { _entryState = std::move(state); }

    // Logs "BaseFlow {0} Run", makes the entry state current and starts its OnEnter without awaiting it.
    // std::logic_error without an entry state.
    void Run();

    // Starts ExecuteTransitionAsync without awaiting it; a failure goes to the report of unobserved tasks.
    void ExecuteTransition(const std::string& transitionKey);
    // By key ("OnReturned" goes back). Throws "State {0} has no transition with key {1}" for an unknown
    // key, before anything is exited.
    Tasks::Task<void> ExecuteTransitionAsync(std::string transitionKey);
    // Walks the shortest chain of transitions from the current state to targetState (nothing when it is
    // the current state, unreachable or not a state of this flow). Records nothing in the history.
    Tasks::Task<void> MoveToState(std::shared_ptr<FlowState> targetState);
    // Pops the history and walks back to that state; with an empty history the flow stops.
    Tasks::Task<void> ReturnToPreviousState();

    // Starts StopAsync without awaiting it.
    void Stop();
    // Raises OnStopped, then exits the current state, which stays current.
    Tasks::Task<void> StopAsync();

    // Detaches from every state and forgets states, history, current and entry state; exits nothing.
    void Dispose() override;

    // The shortest path from start to end (both included), breadth first over the states' transitions;
    // empty when end cannot be reached or is not a state of this flow.
    std::vector<std::shared_ptr<FlowState>> SearchPath(const std::shared_ptr<FlowState>& start,
                                                       const std::shared_ptr<FlowState>& end) const;

    // The flow's full type name, as log lines write it ("Core.Flow.BaseFlow").
    const std::string& FullName() const;

protected:
    void BuildFlow(const BaseFlowDefinition& definition);
    // Subscribes the flow to the state's events and appends it to the states.
    void AddState(const std::shared_ptr<FlowState>& state);

private:
    struct StateLink {
        std::shared_ptr<FlowState> state;
        Engine::Subscription transition;
        Engine::Subscription stop;
    };

    Tasks::Task<void> EnterEntryState(std::shared_ptr<FlowState> state);
    void AddTransitionToHistory(const std::shared_ptr<FlowState>& fromState,
                                const std::shared_ptr<FlowState>& toState);
    Tasks::Task<void> DoTransition(std::shared_ptr<FlowState> toState);
    Tasks::Task<void> TraversePath(std::vector<std::shared_ptr<FlowState>> path);
    // One step of a path: the first transition of the current state that leads to targetState.
    Tasks::Task<void> ExecuteTransitionToState(std::shared_ptr<FlowState> targetState);
    void ClearStates();

    std::shared_ptr<FlowState> _currentState;
    std::vector<std::shared_ptr<FlowState>> _transitionHistory;
    std::vector<std::shared_ptr<FlowState>> _allStates;
    std::vector<StateLink> _links;
    std::shared_ptr<FlowState> _entryState;
    Tasks::CancellationToken _token;
};

}  // namespace Core::Flow
