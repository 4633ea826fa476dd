#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Lobby/Map/IMapService.h"

namespace Gameplay::Lobby::Map {

// Registered by the gameplay initializer; the lobby subsystem fills it.
class MapService : public IMapService, public ::Core::Placeholder {
public:
    MapService() : Placeholder(typeid(MapService), "the lobby is not built") {}
    void Initialize() override {}
    void Dispose() override {}
};

}  // namespace Gameplay::Lobby::Map
