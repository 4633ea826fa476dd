#pragma once

// The client state of a location actor from the server's statuses of it. A configuration kind outside the
// five kinds fails with std::out_of_range naming "actorConfigType"; a static-data actor type outside the
// five types with std::out_of_range naming "actorType".

#include "Core/Gameplay/States/StateNames.h"
#include "Gameplay/Configuration/Actors/ActorConfigType.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Network/GameShared/Config/ActorStatus.h"
#include "Network/GameShared/Config/ActorType.h"
#include "Network/GameShared/Location/Data/LocationEntityDto.h"

namespace Utils {

class ActorBackendStateUtils {
public:
    using StateNames = Core::Gameplay::States::StateNames;
    using ActorConfigType = Gameplay::Configuration::Actors::ActorConfigType;
    using IActorConfiguration = Gameplay::Configuration::Actors::IActorConfiguration;
    using LocationEntityDto = GameShared::Location::Data::LocationEntityDto;

    // The statuses of the record with the configuration's kind.
    static StateNames ToClientState(const LocationEntityDto& data,
                                    const IActorConfiguration& actorConfiguration);
    // The first rule that matches: disabled gives Hidden; interacted gives the kind's interacted state;
    // destroyed gives Hidden; otherwise Main. So a disabled or destroyed victim is hidden, not dead.
    static StateNames ToClientState(ActorConfigType configType, GameShared::Config::EnableStatus enabled,
                                    GameShared::Location::Data::InteractedStatus interacted,
                                    GameShared::Location::Data::ExistStatus existStatus);
    // From the static data: enabled gives Main; otherwise Dead for victims and enemies, Hidden for the rest.
    static StateNames ToClientState(GameShared::Config::EnableStatus enableStatus,
                                    GameShared::Config::ActorType actorType);

    static bool IsHidden(const LocationEntityDto& data, const IActorConfiguration& actorConfiguration);
    // The client state differs from the interacted state of the configuration's kind.
    static bool IsAllive(const LocationEntityDto& data, const IActorConfiguration& actorConfiguration);

    // Hidden, for every kind.
    static StateNames GetDisabledStatus(ActorConfigType actorConfigType);
    // Dead for victims and enemies, Hidden for the other kinds.
    static StateNames GetInteractedStatus(ActorConfigType actorConfigType);
    // Main, for every kind.
    static StateNames GetEnabledStatus(ActorConfigType actorConfigType);
};

}  // namespace Utils
