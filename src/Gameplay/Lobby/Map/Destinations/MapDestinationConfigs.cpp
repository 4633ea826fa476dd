/*
 * Turns one JSON object into the configuration record named by its "type" key.
 * ReadMapDestinationConfig searches the Readers table, whose entry calls Make to create the record
 * and fill it with a reader function. Readers are layered: ReadBase fills the common fields,
 * ReadLocation adds the story location's flag, and the table's lambdas add what is special to one
 * kind. The finished record is handed out as a pointer to const, so it is filled only here.
 */
#include "Gameplay/Lobby/Map/Destinations/MapDestinationConfigs.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "Engine/JsonData.h"

namespace Gameplay::Lobby::Map::Destinations {

namespace {

// Static storage lets the dungeon record return it by reference; returning a literal there would
// leave the reference bound to a dead temporary.
const std::string Empty;

// Every field has a fallback, so a record that leaves out a key still loads, with empty text or
// false in that place.
void ReadBase(const Engine::JsonNode& node, BaseMapDestinationConfig& config) {
    config.id = node.Get<std::string>("id", "");
    config.name = node.Get<std::string>("name", "");
    config.descriptionLocked = node.Get<std::string>("descriptionLocked", "");
    config.descriptionComplete = node.Get<std::string>("descriptionComplete", "");
    config.icon = node.Get<std::string>("icon", "");
    config.drawSects = node.Get<bool>("drawSects", false);
    config.drawClans = node.Get<bool>("drawClans", false);
    config.drawBuildings = node.Get<bool>("drawBuildings", false);
    config.locationSceneKey = node.Get<std::string>("locationSceneKey", "");
}

// Takes the base type by reference so that the group and tutorial readers can pass their own
// derived records through it.
void ReadLocation(const Engine::JsonNode& node, LocationDestinationConfig& config) {
    ReadBase(node, config);
    config.completeAvailable = node.Get<bool>("completeAvailable", false);
}

SubLocationConfig ReadSubLocation(const Engine::JsonNode& node) {
    return {node.Get<std::string>("locationId", ""), node.Get<std::string>("icon", ""),
            node.Get<std::string>("name", "")};
}

// Takes a plain function pointer, so a reader cannot capture anything. T is the concrete class,
// and the conversion to the const interface happens on return.
template <class T>
std::shared_ptr<const IMapDestinationConfig> Make(const Engine::JsonNode& node,
                                                  void (*read)(const Engine::JsonNode&, T&)) {
    auto config = std::make_shared<T>();
    read(node, *config);
    return config;
}

using Reader = std::function<std::shared_ptr<const IMapDestinationConfig>(const Engine::JsonNode&)>;

// Names are compared exactly, case included, and match the TypeName of the class created. A new
// record class needs an entry here before it can be read.
const std::pair<const char*, Reader> Readers[] = {
    {"LocationDestinationConfig",
     [](const Engine::JsonNode& node) { return Make<LocationDestinationConfig>(node, &ReadLocation); }},
    {"LocationsGroupDestinationConfig",
     [](const Engine::JsonNode& node) {
         return Make<LocationsGroupDestinationConfig>(
             node, +[](const Engine::JsonNode& n, LocationsGroupDestinationConfig& c) {
                 // The order of the list in JSON is kept, and LocationsGroupDestination relies on
                 // it as play order.
                 ReadLocation(n, c);
                 c.locations = n.List<SubLocationConfig>("locations", &ReadSubLocation);
             });
     }},
    {"LocationsVariableGroupDestinationConfig",
     [](const Engine::JsonNode& node) {
         return Make<LocationsVariableGroupDestinationConfig>(
             node, +[](const Engine::JsonNode& n, LocationsVariableGroupDestinationConfig& c) {
                 ReadLocation(n, c);
                 c.locations = n.List<VariableSubLocationConfig>("locations", [](const Engine::JsonNode& e) {
                     VariableSubLocationConfig entry;
                     if (auto sub = e.Optional("subLocation")) entry.subLocation = ReadSubLocation(*sub);
                     entry.variableId = e.Get<std::string>("variableId", "");
                     // A missing value reads as 0, which is also what a dialog variable never set
                     // compares as. An entry with variableId "gate" and no variableValue is
                     // therefore chosen until "gate" leaves 0.
                     entry.variableValue = e.Get<int>("variableValue", 0);
                     return entry;
                 });
                 // Without the key, defaultLocation keeps its empty fields and loading goes on.
                 if (auto fallback = n.Optional("defaultLocation"))
                     c.defaultLocation = ReadSubLocation(*fallback);
             });
     }},
    {"TutorialDungeonDestinationConfig",
     [](const Engine::JsonNode& node) {
         // ReadLocation cannot be passed directly: a pointer to a function taking the base record
         // does not convert to one taking the derived record, so a lambda wraps it.
         return Make<TutorialDungeonDestinationConfig>(
             node,
             +[](const Engine::JsonNode& n, TutorialDungeonDestinationConfig& c) { ReadLocation(n, c); });
     }},
    {"EventLocationDestinationConfig",
     [](const Engine::JsonNode& node) {
         return Make<EventLocationDestinationConfig>(
             node, +[](const Engine::JsonNode& n, EventLocationDestinationConfig& c) {
                 ReadBase(n, c);
                 c.fromDungeon = n.Get<bool>("fromDungeon", false);
             });
     }},
    {"TemporaryLocationDestinationConfig",
     [](const Engine::JsonNode& node) {
         return Make<TemporaryLocationDestinationConfig>(
             node, +[](const Engine::JsonNode& n, TemporaryLocationDestinationConfig& c) { ReadBase(n, c); });
     }},
    {"FakeDestinationConfig",
     [](const Engine::JsonNode& node) {
         return Make<FakeDestinationConfig>(
             node, +[](const Engine::JsonNode& n, FakeDestinationConfig& c) { ReadBase(n, c); });
     }},
    {"DungeonDestinationConfig",
     [](const Engine::JsonNode& node) {
         return Make<DungeonDestinationConfig>(
             node, +[](const Engine::JsonNode& n, DungeonDestinationConfig& c) {
                 // This record does not derive from BaseMapDestinationConfig, so ReadBase cannot
                 // fill it. Other keys in the JSON, such as an icon, are not read.
                 c.id = n.Get<std::string>("id", "");
                 c.name = n.Get<std::string>("name", "");
                 c.descriptionLocked = n.Get<std::string>("descriptionLocked", "");
                 c.descriptionComplete = n.Get<std::string>("descriptionComplete", "");
             });
     }},
};

}  // namespace

const std::string& DungeonDestinationConfig::Icon() const {
    return Empty;
}
const std::string& DungeonDestinationConfig::LocationSceneKey() const {
    return Empty;
}

std::shared_ptr<const IMapDestinationConfig> ReadMapDestinationConfig(const Engine::JsonNode& node) {
    const auto type = node.Get<std::string>("type", "");
    for (const auto& [name, read] : Readers)
        if (type == name) return read(node);
    throw std::invalid_argument("Unknown map destination record type \"" + type + "\" at " + node.Path());
}

}  // namespace Gameplay::Lobby::Map::Destinations
