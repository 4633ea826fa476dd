#pragma once

#include "Gameplay/Configuration/Actors/ActorConfigType.h"

namespace Gameplay::Configuration::Actors {

// What a location actor is made from. Implemented by the location world (the backend and the editor-made
// actor configurations) and by the online rooms for remote players.
class IActorConfiguration {
public:
    virtual ~IActorConfiguration() = default;

    // The actor's configuration kind, taken from its actor type configuration.
    virtual Actors::ActorConfigType ActorConfigType() const = 0;
};

}  // namespace Gameplay::Configuration::Actors
