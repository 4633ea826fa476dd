/*
 * Reads the editor's graph from JSON and converts it into a flow definition. Reading checks each
 * node against its node type and rejects repeated ids, but leaves connections unresolved. The
 * conversion looks up the connected ids and replaces them with state type names, so node ids do
 * not appear in the definition.
 */
#include "Meta/AccountManager/UIFlow/Nodes/LoginFlowGraph.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "Engine/Format.h"
#include "Engine/JsonData.h"

namespace Meta::AccountManager::UIFlow::Nodes {

namespace {

using Engine::JsonNode;

std::vector<std::string> Connections(const JsonNode& node) {
    std::vector<std::string> ids;
    for (const JsonNode& element : node.Elements()) ids.push_back(element.As<std::string>());
    return ids;
}

// The node type decides the state, namespace and ports; the file supplies the id, the history
// flags and the connections.
StateNode ReadNode(const JsonNode& node) {
    const JsonNode typeField = node["type"];
    const StateNodeType* type = FindStateNodeType(typeField.As<std::string>());
    if (type == nullptr) typeField.Fail("unknown node type '" + typeField.As<std::string>() + "'");
    StateNode state;
    // Has to come before the checks below, which compare with the state type and namespace it sets
    // and look up the ports it creates.
    state.Initialize(*type);
    state.Id = node["id"].As<std::string>();
    if (state.Id.empty()) node["id"].Fail("a node needs an id");
    // A graph saved from another version of the node could name another class; it would build a flow
    // that the graph does not show.
    if (auto stateType = node.Optional("StateType");
        stateType && stateType->As<std::string>() != state.StateType)
        stateType->Fail("the node type's state is " + state.StateType);
    if (auto space = node.Optional("StateNamespace");
        space && space->As<std::string>() != state.StateNamespace)
        space->Fail("the node type's namespace is " + state.StateNamespace);
    state.CanGoBackInHistory = node.Get<bool>("CanGoBackInHistory", false);
    state.SkipStateInHistory = node.Get<bool>("SkipStateInHistory", false);
    if (auto outputs = node.Optional("outputs")) {
        for (const auto& [key, connections] : outputs->Members()) {
            // Ports the file does not mention stay without connections and give no transitions.
            NodePort* port = state.Output(key);
            if (port == nullptr) connections.Fail(type->NodeType + " has no output port " + key);
            port->Connections = Connections(connections);
        }
    }
    return state;
}

}  // namespace

// The pointer leads into nodes, so it is valid only until that vector changes.
const StateNode* LoginFlowGraph::Find(const std::string& id) const {
    const auto it = std::find_if(nodes.begin(), nodes.end(), [&](const StateNode& n) { return n.Id == id; });
    return it == nodes.end() ? nullptr : &*it;
}

Core::Flow::BaseFlowDefinition LoginFlowGraph::ToFlowDefinition() const {
    const auto target = [this](const std::string& id) -> const StateNode& {
        const StateNode* node = Find(id);
        if (node == nullptr)
            throw std::invalid_argument(Engine::Format("The login flow graph has no node {0}", id));
        return *node;
    };
    // Checked first, because front() below needs an element.
    if (entry.output.Connections.size() != 1) {
        throw std::invalid_argument(
            Engine::Format("The login flow graph's entry needs one connection, it has {0}",
                           entry.output.Connections.size()));
    }
    Core::Flow::BaseFlowDefinition definition;
    definition.EntryStateTypeName = target(entry.output.Connections.front()).StateType;
    for (const StateNode& node : nodes) {
        Core::Flow::FlowStateDefinition state(node.StateType, node.StateNamespace, node.SkipStateInHistory);
        // With the port OnHasAccount connected to "accountInfo", a node of type AccountInfoNode,
        // the transition is OnHasAccount to AccountInfoState. Two connections on a port give two
        // transitions with the same key.
        for (const NodePort& port : node.Outputs) {
            for (const std::string& id : port.Connections)
                state.TransitionDefinitions.emplace_back(port.Name, target(id).StateType);
        }
        definition.AllStateDefinitions.push_back(std::move(state));
    }
    return definition;
}

LoginFlowGraph ReadLoginFlowGraph(const JsonNode& node) {
    LoginFlowGraph graph;
    graph.flowDefinition = node.Get<std::string>("flowDefinition", "");
    // A graph without an entry or output can be read; it is ToFlowDefinition that then throws,
    // with a count of 0.
    if (auto entry = node.Optional("entry")) {
        if (auto output = entry->Optional("output")) graph.entry.output.Connections = Connections(*output);
    }
    std::set<std::string> ids;
    for (const JsonNode& element : node["nodes"].Elements()) {
        StateNode state = ReadNode(element);
        // Ids must be unique because Find returns the first match. The set keeps its own copy, so
        // the state can be moved afterwards.
        if (!ids.insert(state.Id).second) element["id"].Fail("the id " + state.Id + " is used twice");
        graph.nodes.push_back(std::move(state));
    }
    return graph;
}

LoginFlowGraph LoadLoginFlowGraph(const std::filesystem::path& file) {
    // Must outlive the node that Load returns, hence a local and not a temporary.
    nlohmann::json doc;
    return ReadLoginFlowGraph(JsonNode::Load(file, doc));
}

}  // namespace Meta::AccountManager::UIFlow::Nodes
