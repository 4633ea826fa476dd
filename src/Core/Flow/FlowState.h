#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::Flow {

class FlowState;

// A keyed edge of a flow. The flow owns its states; a transition only refers to its target.
struct FlowStateTransition {
    std::string key;
    std::weak_ptr<FlowState> target;
};

// A state of a BaseFlow. Concrete states override OnEnter/OnExit (awaiting the base version first) and ask
// their flow to move on with RequestTransition or Stop when their own work is done. States are made by
// their flow (BaseFlow::CreateState or a definition) and live as shared objects of that flow.
class FlowState : public std::enable_shared_from_this<FlowState> {
public:
    FlowState() = default;
    FlowState(const FlowState&) = delete;
    FlowState& operator=(const FlowState&) = delete;
    virtual ~FlowState() = default;

    // The owning flow subscribes its ExecuteTransition and Stop to these.
    Engine::Event<const std::string&> OnTransitionRequested;
    Engine::Event<> OnStopRequested;

    // When set, leaving this state by key does not push it on the flow's history.
    bool SkipStateInHistory() const { return _skipStateInHistory; }
    void SetSkipStateInHistory(bool skip) { _skipStateInHistory = skip; }

    // In insertion order; duplicates are kept and the first match wins.
    const std::vector<FlowStateTransition>& Transitions() const { return _transitions; }

    // Main thread. The base versions log "FlowState {0} OnEnter" / "FlowState {0} OnExit" and complete at
    // once. Called by the flow with its token; exceptions are logged by the flow.
    virtual Tasks::Task<void> OnEnter(Tasks::CancellationToken token);
    virtual Tasks::Task<void> OnExit(Tasks::CancellationToken token);

    void AddTransition(std::string transitionKey, const std::shared_ptr<FlowState>& targetState);
    // Logs "FlowState {0} RequestTransition {1}" and raises OnTransitionRequested.
    void RequestTransition(const std::string& transitionKey);
    // Logs "FlowState {0} Stop" and raises OnStopRequested.
    void Stop();

    // The state's full type name, as log lines write it ("Core.AppFlow.AppInitState").
    const std::string& FullName() const;

private:
    std::vector<FlowStateTransition> _transitions;
    bool _skipStateInHistory = false;
};

}  // namespace Core::Flow
