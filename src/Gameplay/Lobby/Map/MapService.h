#pragma once

#include "Gameplay/Lobby/Map/IMapService.h"

namespace Gameplay::Lobby::Map {

// Registered by the gameplay initializer; the lobby subsystem fills it (until then the map has no
// destination).
class MapService : public IMapService {
public:
    void Initialize() override {}
    std::shared_ptr<IMapDestination> MapDestinationByLocationId(const std::string&) override {
        return nullptr;
    }
    void Dispose() override {}
};

}  // namespace Gameplay::Lobby::Map
