/*
 * Builds the map module configuration from its JSON node and finds popup items by id across the
 * five catalogues.
 */
#include "Gameplay/Lobby/Map/MapModuleConfig.h"

#include "Engine/Debug.h"
#include "Engine/JsonData.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinationConfigs.h"

namespace Gameplay::Lobby::Map {

std::shared_ptr<const MapItemConfig> MapModuleConfig::MapItemConfigById(const std::string& id) const {
    // Goes through pointers to the lists, so no catalogue is copied. An id held by both an enemy
    // and a clan gives the enemy; null entries are skipped.
    for (const auto* list : {&mapEnemies, &mapVictims, &mapBlueprints, &mapSects, &mapClans})
        for (const auto& item : *list)
            if (item && item->id == id) return item;
    Engine::Debug::LogError("MapItemConfigById not found " + id);
    return nullptr;
}

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> MapModuleConfig::Read(const Engine::JsonNode& node) {
    auto config = std::make_shared<MapModuleConfig>();
    // Shared reader for the five catalogues, which have the same entry shape. The id is read
    // unconditionally, while an entry without an icon keeps the default of MapItemConfig.
    const auto items = [&](const char* key) {
        return node.List<std::shared_ptr<const MapItemConfig>>(key, [](const Engine::JsonNode& e) {
            auto item = std::make_shared<MapItemConfig>();
            item->id = e["id"].As<std::string>();
            if (e.Has("icon")) item->icon = e["icon"].As<std::string>();
            return std::shared_ptr<const MapItemConfig>(item);
        });
    };
    // Destination entries differ from items, so each goes to its own reader function; the list
    // keeps the order that MapService later builds from.
    config->destinations = node.List<std::shared_ptr<const Destinations::IMapDestinationConfig>>(
        "destinations", &Destinations::ReadMapDestinationConfig);
    config->mapEnemies = items("mapEnemies");
    config->mapVictims = items("mapVictims");
    config->mapBlueprints = items("mapBlueprints");
    config->mapSects = items("mapSects");
    config->mapClans = items("mapClans");
    return config;
}

}  // namespace Gameplay::Lobby::Map
