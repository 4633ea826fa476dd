#pragma once

// The editor-made configuration records of the world map's destinations, one class per destination kind
// (MapDestinationsFactory picks the kind from the record's class), and their reading from JSON.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class JsonNode;
}

namespace Gameplay::Lobby::Map::Destinations {

// What every destination record tells. The used* answers are for the configuration editor only.
class IMapDestinationConfig {
public:
    virtual ~IMapDestinationConfig() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& DescriptionLocked() const = 0;
    virtual const std::string& DescriptionComplete() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual bool DrawSects() const = 0;
    virtual bool DrawClans() const = 0;
    virtual bool DrawBuildings() const = 0;
    virtual const std::string& LocationSceneKey() const = 0;
    // The record's class name, for the factory's error.
    virtual std::string TypeName() const = 0;

    virtual bool usedItems() const { return false; }
    virtual bool usedName() const { return true; }
    virtual bool usedIcon() const { return true; }
    virtual bool usedlocationSceneKey() const { return true; }
};

class BaseMapDestinationConfig : public IMapDestinationConfig {
public:
    std::string id;
    std::string name;
    std::string descriptionLocked;
    std::string descriptionComplete;
    std::string icon;
    bool drawSects = false;
    bool drawClans = false;
    bool drawBuildings = false;
    std::string locationSceneKey;

    const std::string& Id() const override { return id; }
    const std::string& Name() const override { return name; }
    const std::string& DescriptionLocked() const override { return descriptionLocked; }
    const std::string& DescriptionComplete() const override { return descriptionComplete; }
    const std::string& Icon() const override { return icon; }
    bool DrawSects() const override { return drawSects; }
    bool DrawClans() const override { return drawClans; }
    bool DrawBuildings() const override { return drawBuildings; }
    const std::string& LocationSceneKey() const override { return locationSceneKey; }
    std::string TypeName() const override { return "BaseMapDestinationConfig"; }
};

// One location of a group.
struct SubLocationConfig {
    std::string locationId;
    std::string icon;
    std::string name;
};

// A sub-location chosen while the global dialog variable variableId holds variableValue.
struct VariableSubLocationConfig {
    SubLocationConfig subLocation;
    std::string variableId;
    std::int32_t variableValue = 0;
};

class LocationDestinationConfig : public BaseMapDestinationConfig {
public:
    // A completed location may still be opened.
    bool completeAvailable = false;

    bool CompleteAvailable() const { return completeAvailable; }
    std::string TypeName() const override { return "LocationDestinationConfig"; }
    bool usedItems() const override { return true; }
};

// Locations sharing one map point, in play order (at least one).
class LocationsGroupDestinationConfig : public LocationDestinationConfig {
public:
    std::vector<SubLocationConfig> locations;

    std::string TypeName() const override { return "LocationsGroupDestinationConfig"; }
    bool usedItems() const override { return false; }
    bool usedIcon() const override { return false; }
    bool usedlocationSceneKey() const override { return false; }
};

// Locations chosen by dialog variables, in priority order, with a default.
class LocationsVariableGroupDestinationConfig : public LocationDestinationConfig {
public:
    std::vector<VariableSubLocationConfig> locations;
    SubLocationConfig defaultLocation;

    std::string TypeName() const override { return "LocationsVariableGroupDestinationConfig"; }
    bool usedItems() const override { return false; }
    bool usedName() const override { return false; }
    bool usedIcon() const override { return false; }
    bool usedlocationSceneKey() const override { return false; }
};

class TutorialDungeonDestinationConfig : public LocationDestinationConfig {
public:
    std::string TypeName() const override { return "TutorialDungeonDestinationConfig"; }
    bool usedItems() const override { return false; }
};

class EventLocationDestinationConfig : public BaseMapDestinationConfig {
public:
    // Reached from the dungeon; not listed among the map's event locations.
    bool fromDungeon = false;

    bool FromDungeon() const { return fromDungeon; }
    std::string TypeName() const override { return "EventLocationDestinationConfig"; }
};

class TemporaryLocationDestinationConfig : public BaseMapDestinationConfig {
public:
    std::string TypeName() const override { return "TemporaryLocationDestinationConfig"; }
};

class FakeDestinationConfig : public BaseMapDestinationConfig {
public:
    std::string TypeName() const override { return "FakeDestinationConfig"; }
};

// The dungeon point: no picture, no location, no blocks of the popup.
class DungeonDestinationConfig : public IMapDestinationConfig {
public:
    std::string id;
    std::string name;
    std::string descriptionLocked;
    std::string descriptionComplete;

    const std::string& Id() const override { return id; }
    const std::string& Name() const override { return name; }
    const std::string& DescriptionLocked() const override { return descriptionLocked; }
    const std::string& DescriptionComplete() const override { return descriptionComplete; }
    const std::string& Icon() const override;
    bool DrawSects() const override { return false; }
    bool DrawClans() const override { return false; }
    bool DrawBuildings() const override { return false; }
    const std::string& LocationSceneKey() const override;
    std::string TypeName() const override { return "DungeonDestinationConfig"; }
};

// One record from its JSON object: "type" names the record class ("LocationDestinationConfig" ...), the
// other keys are the fields by name. std::invalid_argument for an unknown or missing "type".
std::shared_ptr<const IMapDestinationConfig> ReadMapDestinationConfig(const Engine::JsonNode& node);

}  // namespace Gameplay::Lobby::Map::Destinations
