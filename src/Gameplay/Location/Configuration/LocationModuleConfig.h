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

namespace Engine {
class JsonNode;
}

namespace Gameplay::Location::Configuration {

// One kind of location actor: its id, its kind, its world-map marker and the visual its actors show.
struct ActorType {
    std::string id;
    Gameplay::Configuration::Actors::ActorConfigType type{};
    std::string VisualId;
    // Empty without a visual.
    std::shared_ptr<Core::Data::AssetsManager::AssetReference> Visual;
    std::string MapVisualId;
    bool IsUnique = false;
    // Its actors keep their visual on the scene while hidden (created real even in the Hidden state).
    bool visibleOnHidden = false;
};

// A named group of actor types (an editor asset).
struct ActorTypeGroupSO {
    std::string name;
    std::vector<std::shared_ptr<const ActorType>> m_actorTypes;
};

// The location module configuration: the scenes and locations of the world, the blood threshold of a
// replay and the objects made ready while a location loads. Read from "location_module.json".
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
};

}  // namespace Gameplay::Location::Configuration
