/*
 * Holds the fixed table of node types, each with its state and output ports, and sets up graph
 * nodes from it. A graph reader finds the type by name, initializes a node with it and then fills
 * the connections of the ports by key.
 */
#include "Meta/AccountManager/UIFlow/Nodes/LoginFlowNodes.h"

#include <algorithm>

#include "Meta/AccountManager/UIFlow/AccountFlowStates.h"

namespace Meta::AccountManager::UIFlow::Nodes {

// The order of the ports matters: it becomes the order of a node's Outputs and so of the
// transitions in the converted definition. The names must equal the state class names and
// transition keys, as they are compared as text.
const std::vector<StateNodeType>& StateNodeTypes() {
    // Built on the first call and never changed, so pointers to its elements stay valid.
    static const std::vector<StateNodeType> types{
        {"IntroNode",
         "IntroState",
         {"OnHasAccount", "OnMigrationRequired", "OnMigrationGuestRequired", "OnGuestAccount",
          "OnLoginRequired"}},
        {"GuestLoginNode", "GuestLoginState", {"OnReturned", "OnGuestAccount", "OnLoginRequired"}},
        {"ImportMethodsNode",
         "ImportMethodsState",
         {"OnReturned", "OnGuestAccount", "OnImportSideWallet", "OnImportLoginMethod", "OnPlayByWalletId"}},
        {"LinkWordsNode", "LinkWordsState", {"OnCompleted", "OnGuestAccount", "OnImportMethodsSelected"}},
        {"LinkPrivateKeyNode",
         "LinkPrivateKeyState",
         {"OnCompleted", "OnGuestAccount", "OnImportWordsSelected", "OnImportMethodsSelected"}},
        // Named without the suffix, as the editor's menu has it.
        {"GenerateWords", "GenerateWordsState", {"OnCompleted"}},
        {"CreateWordsNode", "CreateWordsState", {"OnCompleted", "OnReturned"}},
        {"ShowWordsNode", "ShowWordsState", {"OnReturned", "OnShownWords", "OnShownPrivateKey"}},
        {"ConfirmWordsNode", "ConfirmWordsState", {"OnReturned", "OnCompleted"}},
        {"CreatePinNode", "CreatePinState", {"OnCompleted", "OnReturned"}},
        {"ConfirmPinNode", "ConfirmPinState", {"OnAccountCompleted", "OnReturned"}},
        {"ValidatePinNode", "ValidatePinState", {"OnCompleted", "OnReturned"}},
        {"CreateAccountNode", "CreateAccountState", {"OnCompleted"}},
        {"ConfirmMigrationNode", "ConfirmMigrationState", {"OnReturned"}},
        {"AccountInfoNode", "AccountInfoState", {"OnReturned"}},
    };
    return types;
}

// The match is exact and case-sensitive; an unknown name gives nullptr.
const StateNodeType* FindStateNodeType(const std::string& nodeType) {
    const auto& types = StateNodeTypes();
    const auto it = std::find_if(types.begin(), types.end(),
                                 [&](const StateNodeType& type) { return type.NodeType == nodeType; });
    return it == types.end() ? nullptr : &*it;
}

// Leaves Id and the history flags alone. Calling it again discards the connections, since the
// ports are made anew.
void StateNode::Initialize(const StateNodeType& type) {
    NodeType = type.NodeType;
    StateType = type.StateType;
    StateNamespace = AccountStatesNamespace;
    Outputs.clear();
    for (const auto& port : type.OutputPorts) Outputs.push_back({port, {}});
}

// The pointer is invalid after the next Initialize, which rebuilds Outputs.
NodePort* StateNode::Output(const std::string& key) {
    const auto it =
        std::find_if(Outputs.begin(), Outputs.end(), [&](const NodePort& p) { return p.Name == key; });
    return it == Outputs.end() ? nullptr : &*it;
}

const NodePort* StateNode::Output(const std::string& key) const {
    // The cast only reuses the search above, which modifies nothing; the result is const again for
    // the caller.
    return const_cast<StateNode*>(this)->Output(key);
}

}  // namespace Meta::AccountManager::UIFlow::Nodes
