#pragma once

#include <memory>
#include <string>

#include "Core/Gameplay/States/StateNames.h"
#include "Engine/Math.h"
#include "Gameplay/Configuration/Actors/ActorConfigType.h"

namespace Gameplay::Location::Configuration {
struct ActorType;
}

namespace Gameplay::Configuration::Actors {

// What a location actor is made from. Implemented by the location world (the backend and the editor-made
// actor configurations) and by the online rooms for remote players.
class IActorConfiguration {
public:
    virtual ~IActorConfiguration() = default;

    // The actor's unique id in its location.
    virtual const std::string& Id() const = 0;
    // Whether the actor is spawned when the location is set up.
    virtual bool Spawn() const = 0;
    // The id of its static data record, also the id of its actor type.
    virtual const std::string& StaticId() const = 0;
    virtual Engine::Vector3 Position() const = 0;
    // Euler angles in degrees.
    virtual Engine::Vector3 Rotation() const = 0;
    virtual Core::Gameplay::States::StateNames State() const = 0;
    // The kind of its actor type; std::logic_error for an actor whose static id names no actor type.
    virtual Actors::ActorConfigType ActorConfigType() const;
    // The actor type of its static id in the location module configuration, looked up on every read;
    // nullptr (logged by the lookup) when there is none or no configuration.
    virtual std::shared_ptr<const Location::Configuration::ActorType> ActorType() const;
    // Flags of its actor type (false without one): battle statistics marked unique, and a visual kept on
    // the scene while the actor is hidden.
    virtual bool IsUnique() const;
    virtual bool VisibleOnHidden() const;
};

}  // namespace Gameplay::Configuration::Actors
