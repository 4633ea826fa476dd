#pragma once

#include "Core/Flow/BaseFlow.h"
#include "Core/Flow/BaseFlowDefinition.h"

namespace Meta::AccountManager::UIFlow::Login {

// The data-driven login flow: the account states registered (RegisterAccountFlowStates), then the flow
// built from the definition (AccountModuleConfig::FlowDefinition). Throws as
// Core::Flow::BaseFlow(definition, token) does, std::logic_error for a state type that does not exist.
// Hold it in a std::shared_ptr. Main thread.
class LoginFlow : public Core::Flow::BaseFlow {
public:
    LoginFlow(const Core::Flow::BaseFlowDefinition& definition, Tasks::CancellationToken token);
};

}  // namespace Meta::AccountManager::UIFlow::Login
