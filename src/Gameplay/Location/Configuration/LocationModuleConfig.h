#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetReference.h"
#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Gameplay/Configuration/Actors/ActorType.h"
#include "Gameplay/Configuration/Actors/IActorTypes.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/Configuration/LocationSceneConfig.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Location::Configuration {

// A named group of actor types (an editor asset).
struct ActorTypeGroupSO {
    std::string name;
    std::vector<std::shared_ptr<const ActorType>> m_actorTypes;
};

// The location module configuration: the scenes and locations of the world, the blood threshold of a
// replay, the actor types, the objects made ready while a location loads and the hazard damage settings. Read
// from "location_module.json".
class LocationModuleConfig : public Core::Data::GlobalConfig::ModuleConfig, public IActorTypes {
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
    std::shared_ptr<const ActorType> ActorTypeById(const std::string& id) const override;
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
