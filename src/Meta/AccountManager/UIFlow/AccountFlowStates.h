#pragma once

namespace Meta::AccountManager::UIFlow {

// The namespace of the account states, as flow definitions name it.
inline constexpr const char* AccountStatesNamespace = "Meta.AccountManager.UIFlow.States";

// Registers every account state that a flow definition may name with Core::Flow::FlowStateRegistry
// (again: the registrations are replaced). Main thread.
void RegisterAccountFlowStates();

}  // namespace Meta::AccountManager::UIFlow
