#pragma once

#include <memory>
#include <string>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Gameplay/Lobby/Map/IMapDestination.h"

namespace Gameplay::Lobby::Map {

// The world map's destinations; initialised by the gameplay initializer after the rewards are in. A gameplay
// service made by the services factory; implemented by the lobby subsystem (`MapService`).
class IMapService : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // Called by the gameplay initializer once the rewards are in.
    virtual void Initialize() = 0;
    // The first destination of that location; nullptr without one.
    virtual std::shared_ptr<IMapDestination> MapDestinationByLocationId(const std::string& locationId) = 0;
    // The localization key of the location's display name; empty when no destination knows the id.
    virtual std::string GetLocationNameById(const std::string& locationId) = 0;
};

}  // namespace Gameplay::Lobby::Map
