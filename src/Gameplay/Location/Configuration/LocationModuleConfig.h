#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetReference.h"
#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Gameplay/Configuration/Actors/ActorConfigType.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/Configuration/LocationSceneConfig.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Location::Configuration {

// One kind of location actor (editor data): its id (the static id of its actors), its kind, the visual its
// actors show and its world-map marker.
struct ActorType {
    using Kind = Gameplay::Configuration::Actors::ActorConfigType;

    std::string _id;
    Kind _actorConfigType = Kind::None;
    // Meaningful for the kinds for which PlaceOnNavmeshAvailable holds.
    bool _placeOnNavmesh = false;
    // Its actors keep their visual on the scene while hidden (created real even in the Hidden state).
    bool _visibleOnHidden = false;
    std::string _visualId;
    std::shared_ptr<Core::Data::AssetsManager::AssetReference> _asset;
    // Whether _asset is used.
    bool _assetLink = true;
    // Whether its actors have a marker on the world map.
    bool _mapVisual = false;
    std::string _mapVisualId;
    // A unique enemy: battle statistics of its own and a world-map marker per actor.
    bool _isUnique = false;

    const std::string& Id() const { return _id; }
    Kind ActorConfigType() const { return _actorConfigType; }
    bool PlaceOnNavmesh() const { return _placeOnNavmesh; }
    bool VisibleOnHidden() const { return _visibleOnHidden; }
    bool IsUnique() const { return _isUnique; }
    bool IsConfigTypeDefined() const { return _actorConfigType != Kind::None; }
    // The visual id when the kind is set, else the type's own id.
    const std::string& VisualId() const { return IsConfigTypeDefined() ? _visualId : _id; }
    // nullptr when the asset link is off, whatever _asset holds.
    std::shared_ptr<Core::Data::AssetsManager::AssetReference> Visual() const {
        return _assetLink ? _asset : nullptr;
    }
    // Empty when the map marker is off.
    std::string MapVisualId() const { return _mapVisual ? _mapVisualId : std::string(); }
    bool PlaceOnNavmeshAvailable() const {
        return _actorConfigType == Kind::Victim || _actorConfigType == Kind::InteractiveObject;
    }
    bool MapVisualAvailable() const {
        return _actorConfigType == Kind::LocationItem || _actorConfigType == Kind::Victim ||
               _actorConfigType == Kind::Enemy;
    }
    bool MapVisualIdAvailable() const { return MapVisualAvailable() && _mapVisual; }
};

// A named group of actor types (an editor asset).
struct ActorTypeGroupSO {
    std::string name;
    std::vector<std::shared_ptr<const ActorType>> m_actorTypes;
};

// The location module configuration: the scenes and locations of the world, the blood threshold of a
// replay, the actor types, the objects made ready while a location loads and the hazard damage settings. Read
// from "location_module.json".
class LocationModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    const std::vector<std::shared_ptr<const LocationSceneConfig>>& LocationScenes() const {
        return _locationScenes;
    }
    const std::vector<std::shared_ptr<const LocationConfig>>& LocationConfigs() const {
        return _locationConfigs;
    }
    std::int32_t BloodMinimumForRestart() const { return _bloodMinimumForRestart; }
    const std::vector<ActorTypeGroupSO>& ActorTypeGroups() const { return _actorTypeGroups; }
    const std::vector<PreInitializationData>& PreInitializationObjects() const {
        return _preInitializationObjects;
    }
    // The hazard damage settings (read by the impacts, not by the location code).
    const std::vector<GameShared::Static::Core::DamageConfig>& Impacts() const { return _impacts; }

    // The first record of that id; a miss is logged as an error when logError, and gives nullptr.
    std::shared_ptr<const LocationSceneConfig> LocationSceneById(const std::string& id, bool logError) const;
    std::shared_ptr<const LocationConfig> LocationConfigById(const std::string& id, bool logError) const;

    // The groups in order, the first type of that id; a miss is logged and gives nullptr.
    std::shared_ptr<const ActorType> ActorTypeById(const std::string& id) const;
    // The visual of the first type with that visual id that has one; a miss is logged and gives nullptr.
    std::shared_ptr<Core::Data::AssetsManager::AssetReference> ActorVisualById(
        const std::string& visualId) const;

    void Validate(Utils::Extensions::ValidationReport& result) const override;

    // The module configuration reader of the global configuration loader.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);

    std::vector<std::shared_ptr<const LocationSceneConfig>> _locationScenes;
    std::vector<std::shared_ptr<const LocationConfig>> _locationConfigs;
    std::int32_t _bloodMinimumForRestart = 0;
    std::vector<ActorTypeGroupSO> _actorTypeGroups;
    std::vector<PreInitializationData> _preInitializationObjects;
    std::vector<GameShared::Static::Core::DamageConfig> _impacts;
};

}  // namespace Gameplay::Location::Configuration
