/*
 * Derives the client state on every call from the actor's kind and three server statuses; the
 * result is not stored.
 */
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"

#include "Utils/ActorBackendStateUtils.h"

namespace Gameplay::Configuration::Actors {

Core::Gameplay::States::StateNames LocationActorDtoContainer::ClientState() const {
    return Utils::ActorBackendStateUtils::ToClientState(_configType, Enabled, Interacted, ExistStatus);
}

}  // namespace Gameplay::Configuration::Actors
