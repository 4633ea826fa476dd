#pragma once

#include "Gameplay/Lobby/Map/IMapService.h"

namespace Gameplay::Lobby::Map {

// Registered by the gameplay initializer; the lobby subsystem fills it.
class MapService : public IMapService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

}  // namespace Gameplay::Lobby::Map
