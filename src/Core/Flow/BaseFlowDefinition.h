#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Core::Flow {

// One transition of a state in a flow definition: key and the target's class name (without namespace).
struct FlowStateTransitionDefinition {
    FlowStateTransitionDefinition() = default;
    FlowStateTransitionDefinition(std::string key, std::string targetTypeName)
        : TransitionKey(std::move(key)), TargetStateTypeName(std::move(targetTypeName)) {}

    std::string TransitionKey;
    std::string TargetStateTypeName;
};

// One state of a flow definition. The state class is found by Namespace + "." + TypeName in the
// FlowStateRegistry.
struct FlowStateDefinition {
    FlowStateDefinition() = default;
    FlowStateDefinition(std::string typeName, std::string namespaceName, bool skipStateInHistory)
        : TypeName(std::move(typeName)),
          Namespace(std::move(namespaceName)),
          SkipStateInHistory(skipStateInHistory) {}

    std::string TypeName;
    std::string Namespace;
    bool SkipStateInHistory = false;
    std::vector<FlowStateTransitionDefinition> TransitionDefinitions;
};

// A data-driven flow (an editor asset): the states by class name, their transitions and the entry state.
struct BaseFlowDefinition {
    std::string EntryStateTypeName;
    std::vector<FlowStateDefinition> AllStateDefinitions;

    // Editing command: no entry state, no states.
    void ClearValues() {
        EntryStateTypeName.clear();
        AllStateDefinitions.clear();
    }
};

}  // namespace Core::Flow
