/*
 * Answers questions about an actor from its actor type, which is found by static id through the
 * global configuration. The kind is mandatory and throws without a type, while the flags fall back
 * to false. All go through the virtual ActorType, so overriding it changes every answer.
 */
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Gameplay/Configuration/Actors/ActorType.h"
#include "Gameplay/Configuration/Actors/IActorTypes.h"

namespace Gameplay::Configuration::Actors {

ActorConfigType IActorConfiguration::ActorConfigType() const {
    const auto type = ActorType();
    if (!type) throw std::logic_error("IActorConfiguration " + Id() + " has no actor type " + StaticId());
    return type->ActorConfigType();
}

std::shared_ptr<const Location::Configuration::ActorType> IActorConfiguration::ActorType() const {
    const auto global = Core::App::GlobalConfig();
    const auto types = global ? global->GetConfigOfType<Location::Configuration::IActorTypes>() : nullptr;
    // No global configuration, no IActorTypes in it and an unknown id all end as nullptr.
    return types ? types->ActorTypeById(StaticId()) : nullptr;
}

bool IActorConfiguration::IsUnique() const {
    const auto type = ActorType();
    return type && type->IsUnique();
}

bool IActorConfiguration::VisibleOnHidden() const {
    const auto type = ActorType();
    return type && type->VisibleOnHidden();
}

}  // namespace Gameplay::Configuration::Actors
