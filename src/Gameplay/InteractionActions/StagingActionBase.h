#pragma once

// The base of the staging actions: an interaction action that reaches the app through its staging
// environment, which it must be given.

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"

namespace Gameplay::InteractionActions {

class IStagingEnvironment;

class StagingActionBase : public Core::Gameplay::InteractionSystem::InteractionActionBase {
protected:
    // std::invalid_argument without an environment; name says which action.
    StagingActionBase(std::shared_ptr<IStagingEnvironment> environment, const char* name)
        : _environment(std::move(environment)) {
        if (!_environment) throw std::invalid_argument(std::string(name) + " without an environment");
    }

    std::shared_ptr<IStagingEnvironment> _environment;
};

}  // namespace Gameplay::InteractionActions
