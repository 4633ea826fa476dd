/*
 * Reads a flow definition from JSON, from the outside in: the entry name, then each state, then
 * the transitions of that state. Required names pass through one helper that rejects empty ones,
 * and errors are raised on the field concerned.
 */
#include "Meta/AccountManager/UIFlow/FlowDefinitionFile.h"

#include <set>
#include <string>

#include "Engine/JsonData.h"

namespace Meta::AccountManager::UIFlow {

namespace {

using Engine::JsonNode;

std::string Name(const JsonNode& node, const std::string& key) {
    // Kept as a node so that the failure below points at this key, not at the object around it.
    const JsonNode field = node[key];
    std::string name = field.As<std::string>();
    if (name.empty()) field.Fail("a name may not be empty");
    return name;
}

Core::Flow::FlowStateTransitionDefinition ReadTransition(const JsonNode& node) {
    return {Name(node, "TransitionKey"), Name(node, "TargetStateTypeName")};
}

Core::Flow::FlowStateDefinition ReadState(const JsonNode& node) {
    Core::Flow::FlowStateDefinition state(Name(node, "TypeName"), Name(node, "Namespace"),
                                          node.Get<bool>("SkipStateInHistory", false));
    state.TransitionDefinitions =
        node.List<Core::Flow::FlowStateTransitionDefinition>("TransitionDefinitions", ReadTransition);
    return state;
}

}  // namespace

Core::Flow::BaseFlowDefinition ReadFlowDefinition(const JsonNode& node) {
    Core::Flow::BaseFlowDefinition definition;
    definition.EntryStateTypeName = Name(node, "EntryStateTypeName");
    std::set<std::string> names;
    for (const JsonNode& element : node["AllStateDefinitions"].Elements()) {
        auto state = ReadState(element);
        // Only TypeName counts: the same name under a second namespace is also a duplicate.
        if (!names.insert(state.TypeName).second) element["TypeName"].Fail("the state is listed twice");
        definition.AllStateDefinitions.push_back(std::move(state));
    }
    return definition;
}

Core::Flow::BaseFlowDefinition LoadFlowDefinition(const std::filesystem::path& file) {
    // Declared here so that the document outlives the node read from it.
    nlohmann::json doc;
    return ReadFlowDefinition(JsonNode::Load(file, doc));
}

}  // namespace Meta::AccountManager::UIFlow
