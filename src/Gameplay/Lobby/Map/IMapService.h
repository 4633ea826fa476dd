#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Gameplay::Lobby::Map {

// The world map's destinations; initialised by the gameplay initializer after the rewards are in. A gameplay
// service made by the services factory; implemented by the lobby subsystem (`MapService`).
class IMapService : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // Called by the gameplay initializer once the rewards are in.
    virtual void Initialize() = 0;
};

}  // namespace Gameplay::Lobby::Map
