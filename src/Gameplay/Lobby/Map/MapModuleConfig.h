#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Gameplay/Lobby/Map/MapItem.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Lobby::Map {

namespace Destinations {
class IMapDestinationConfig;
}

// The world map's module configuration: every destination in map order and the item catalogues of the
// destination popups. Read from "map_module.json".
class MapModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    using ItemConfigs = std::vector<std::shared_ptr<const MapItemConfig>>;
    using DestinationConfigs = std::vector<std::shared_ptr<const Destinations::IMapDestinationConfig>>;

    DestinationConfigs destinations;
    ItemConfigs mapEnemies;
    ItemConfigs mapVictims;
    ItemConfigs mapBlueprints;
    ItemConfigs mapSects;
    ItemConfigs mapClans;

    const DestinationConfigs& Destinations() const { return destinations; }
    const ItemConfigs& MapEnemies() const { return mapEnemies; }
    const ItemConfigs& MapVictims() const { return mapVictims; }
    const ItemConfigs& MapBlueprints() const { return mapBlueprints; }
    const ItemConfigs& MapSects() const { return mapSects; }
    const ItemConfigs& MapClans() const { return mapClans; }

    // The enemy, victim, blueprint, sect and clan items in this order, the first of that id; a miss is
    // logged as the error "MapItemConfigById not found <id>" and gives nullptr.
    std::shared_ptr<const MapItemConfig> MapItemConfigById(const std::string& id) const;

    // The module configuration reader of the global configuration loader.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);
};

}  // namespace Gameplay::Lobby::Map
