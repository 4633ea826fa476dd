#pragma once

// The node types of the login flow graph that the editor makes: the entry node and one state node type per
// account state, each with the output ports (transition keys) that its state offers. Plain data.

#include <string>
#include <vector>

namespace Meta::AccountManager::UIFlow::Nodes {

// A node port and the ids of the nodes it is connected to, in connection order.
struct NodePort {
    std::string Name;
    std::vector<std::string> Connections;
};

// Its one output port "output" marks the entry state.
struct EntryNode {
    NodePort output{"output", {}};
};

// What a state node type fixes: its name ("IntroNode"), its state class and the ports it offers.
struct StateNodeType {
    std::string NodeType;
    std::string StateType;
    std::vector<std::string> OutputPorts;
};

// Every state node type, in the order of the editor's node menu. The states are in
// AccountStatesNamespace.
const std::vector<StateNodeType>& StateNodeTypes();
// The node type of that name, or nullptr.
const StateNodeType* FindStateNodeType(const std::string& nodeType);

// A state node of a graph. Its input port "input" takes any number of connections; its output ports are
// named by the transition keys.
struct StateNode {
    static constexpr int NodeWidth = 270;

    std::string Id;
    std::string NodeType;
    std::string StateType;
    std::string StateNamespace;
    // Editor only: the conversion drops it.
    bool CanGoBackInHistory = false;
    bool SkipStateInHistory = false;
    std::vector<NodePort> Outputs;

    // Takes the node type's name, its state class and namespace, and one unconnected output port per key.
    void Initialize(const StateNodeType& type);
    // The output port of that key, or nullptr.
    NodePort* Output(const std::string& key);
    const NodePort* Output(const std::string& key) const;
};

}  // namespace Meta::AccountManager::UIFlow::Nodes
