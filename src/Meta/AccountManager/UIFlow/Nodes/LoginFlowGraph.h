#pragma once

// The login flow graph (an editor asset) and its conversion into the flow definition that the login flow
// is built from. As a data file:
//   { "flowDefinition": "login_flow_definition.json",
//     "entry": { "output": ["intro"] },
//     "nodes": [ { "id": "intro", "type": "IntroNode", "StateType": "IntroState",
//                  "StateNamespace": "Meta.AccountManager.UIFlow.States", "CanGoBackInHistory": false,
//                  "SkipStateInHistory": false, "outputs": { "OnHasAccount": ["accountInfo"] } } ] }
// "StateType" and "StateNamespace" may be left out (the node type gives them); a port's connections are
// node ids.

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Flow/BaseFlowDefinition.h"
#include "Meta/AccountManager/UIFlow/Nodes/LoginFlowNodes.h"

namespace Engine {
class JsonNode;
}

namespace Meta::AccountManager::UIFlow::Nodes {

struct LoginFlowGraph {
    // The definition asset the graph is converted into (a file name beside the graph's file).
    std::string flowDefinition;
    EntryNode entry;
    std::vector<StateNode> nodes;

    // The node of that id, or nullptr.
    const StateNode* Find(const std::string& id) const;

    // The entry is the state of the node that the entry node's output leads to; the states follow the
    // node order, each with its SkipStateInHistory (CanGoBackInHistory is dropped) and one transition per
    // connection, by port in the node type's order and by connection order. std::invalid_argument for an
    // entry node without exactly one connection and for a connection to a node that is not in the graph.
    Core::Flow::BaseFlowDefinition ToFlowDefinition() const;
};

// Engine::DataFileError naming the field for an unknown node type, a port its node type does not offer, a
// state type or namespace that is not its node type's, a node id that is empty or used twice, or a value
// of the wrong type.
LoginFlowGraph ReadLoginFlowGraph(const Engine::JsonNode& node);
LoginFlowGraph LoadLoginFlowGraph(const std::filesystem::path& file);

}  // namespace Meta::AccountManager::UIFlow::Nodes
