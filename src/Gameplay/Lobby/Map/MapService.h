#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Lobby/Map/IMapService.h"

namespace Gameplay::Lobby::Map {

// Registered by the gameplay initializer; the lobby subsystem fills it (until then the map has no
// destination).
class MapService : public IMapService, public ::Core::Placeholder {
public:
    MapService() : Placeholder(typeid(MapService), "the lobby is not built") {}
    void Initialize() override {}
    std::shared_ptr<IMapDestination> MapDestinationByLocationId(const std::string&) override {
        return nullptr;
    }
    std::string GetLocationNameById(const std::string&) override { return {}; }
    void Dispose() override {}
};

}  // namespace Gameplay::Lobby::Map
