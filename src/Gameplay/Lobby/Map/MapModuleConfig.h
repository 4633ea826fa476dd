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

// The world map's module configuration: its marker configurations by kind. Read from "map_module.json".
class MapModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    std::vector<std::shared_ptr<const MapItemConfig>> enemyItems;
    std::vector<std::shared_ptr<const MapItemConfig>> victimItems;
    std::vector<std::shared_ptr<const MapItemConfig>> blueprintItems;
    std::vector<std::shared_ptr<const MapItemConfig>> sectItems;
    std::vector<std::shared_ptr<const MapItemConfig>> clanItems;

    // The enemy, victim, blueprint, sect and clan markers in this order, the first of that id; a miss is
    // logged as the error "MapItemConfigById not found <id>" and gives nullptr.
    std::shared_ptr<const MapItemConfig> MapItemConfigById(const std::string& id) const;

    // The module configuration reader of the global configuration loader.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);
};

}  // namespace Gameplay::Lobby::Map
