/*
 * Registers the account states before building the flow, since the definition gives its states
 * only as names to be looked up.
 */
#include "Meta/AccountManager/UIFlow/Login/LoginFlow.h"

#include <utility>

#include "Meta/AccountManager/UIFlow/AccountFlowStates.h"

namespace Meta::AccountManager::UIFlow::Login {

LoginFlow::LoginFlow(const Core::Flow::BaseFlowDefinition& definition, Tasks::CancellationToken token)
    : BaseFlow(std::move(token)) {
    RegisterAccountFlowStates();
    BuildFlow(definition);
}

}  // namespace Meta::AccountManager::UIFlow::Login
