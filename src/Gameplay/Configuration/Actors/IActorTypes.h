#pragma once

#include <memory>
#include <string>

namespace Gameplay::Location::Configuration {

struct ActorType;

// The actor types by id, as an actor's configuration looks its own up. Implemented by the location module
// configuration (LocationModuleConfig), one of the global configuration's module configurations.
class IActorTypes {
public:
    virtual ~IActorTypes() = default;

    // The actor type of that id, or nullptr (logged as an error).
    virtual std::shared_ptr<const ActorType> ActorTypeById(const std::string& id) const = 0;
};

}  // namespace Gameplay::Location::Configuration
