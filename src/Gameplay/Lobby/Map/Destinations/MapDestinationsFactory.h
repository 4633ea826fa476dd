#pragma once

#include <memory>

#include "Gameplay/Lobby/Map/Destinations/IMapDestinationsEnvironment.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinationConfigs.h"
#include "Gameplay/Lobby/Map/IMapDestination.h"

namespace Gameplay::Lobby::Map::Destinations {

// Makes the destination kind of a record's class. The classes are tested from the most derived ones
// down (a derived record also passes its base's test), so the three records derived from
// LocationDestinationConfig come before it. Main thread.
class MapDestinationsFactory {
public:
    explicit MapDestinationsFactory(std::shared_ptr<IMapDestinationsEnvironment> environment);

    // std::invalid_argument "Unknown map destination type: {0}" for any other record class (and for
    // nullptr).
    std::shared_ptr<IMapDestination> Create(
        const std::shared_ptr<const IMapDestinationConfig>& baseConfig) const;

private:
    std::shared_ptr<IMapDestinationsEnvironment> _environment;
};

}  // namespace Gameplay::Lobby::Map::Destinations
