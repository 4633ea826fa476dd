#include "Gameplay/Configuration/Actors/IActorConfiguration.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"

namespace Gameplay::Configuration::Actors {

ActorConfigType IActorConfiguration::ActorConfigType() const {
    const auto type = ActorType();
    if (!type) throw std::logic_error("IActorConfiguration " + Id() + " has no actor type " + StaticId());
    return type->ActorConfigType();
}

std::shared_ptr<const Location::Configuration::ActorType> IActorConfiguration::ActorType() const {
    const auto global = Core::App::GlobalConfig();
    const auto module =
        global ? global->GetConfigOfType<Location::Configuration::LocationModuleConfig>() : nullptr;
    return module ? module->ActorTypeById(StaticId()) : nullptr;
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
