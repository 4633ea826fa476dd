/*
 * Resolves an actor configuration to the asset reference of its visual in two lookups: kind and
 * static id lead to a visual id, and the location module configuration maps that id to the
 * template. Both sources are fixed at construction, and a failure along the way ends in one log
 * entry and a null result.
 */
#include "Core/Gameplay/ActorSystem/ActorVisualsFactory.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetReference.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Location/InteractiveObjectStatic.h"
#include "Network/GameShared/Static/Location/LocationItemStatic.h"
#include "Network/GameShared/Static/Location/VictimStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Core::Gameplay::ActorSystem {

using ::Gameplay::Configuration::Actors::ActorConfigType;
using namespace GameShared::Static::Location;

namespace {

// Gives null when there is no global configuration, so the default constructor still succeeds and
// the lack shows up at the first lookup.
std::shared_ptr<const GameShared::Static::Statics> GlobalStatics() {
    const auto global = App::GlobalConfig();
    return global ? global->StaticConfigs() : nullptr;
}

std::shared_ptr<const ::Gameplay::Location::Configuration::LocationModuleConfig> GlobalLocationModule() {
    const auto global = App::GlobalConfig();
    return global ? global->GetConfigOfType<::Gameplay::Location::Configuration::LocationModuleConfig>()
                  : nullptr;
}

}  // namespace

ActorVisualsFactory::ActorVisualsFactory() : ActorVisualsFactory(GlobalStatics(), GlobalLocationModule()) {}

// Either argument may be null; FindActorTemplate checks them on each call.
ActorVisualsFactory::ActorVisualsFactory(
    std::shared_ptr<const GameShared::Static::Statics> statics,
    std::shared_ptr<const ::Gameplay::Location::Configuration::LocationModuleConfig> locationModule)
    : _statics(std::move(statics)), _locationModuleConfig(std::move(locationModule)) {}

std::shared_ptr<Data::AssetsManager::AssetReference> ActorVisualsFactory::FindActorTemplate(
    const ::Gameplay::Configuration::Actors::IActorConfiguration& configuration) const {
    try {
        // Thrown only to reach the handler below, so that missing sources are logged and answered
        // in the same way as a failed lookup.
        if (!_statics) throw std::logic_error("no static data");
        if (!_locationModuleConfig) throw std::logic_error("no location module configuration");
        const std::string& staticId = configuration.StaticId();
        std::string visualId;
        switch (configuration.ActorConfigType()) {
            // Here the static id serves as the visual id directly, with no static record in
            // between. In the other cases the id selects a record of the matching type, and its
            // Visual is used: a Victim reads VictimStatic, an Enemy reads EnemyStatic.
            case ActorConfigType::None:
                visualId = staticId;
                break;
            case ActorConfigType::LocationItem:
                visualId = _statics->Get<LocationItemStatic>(staticId)->Visual;
                break;
            case ActorConfigType::Victim:
                visualId = _statics->Get<VictimStatic>(staticId)->Visual;
                break;
            case ActorConfigType::Enemy:
                visualId = _statics->Get<EnemyStatic>(staticId)->Visual;
                break;
            case ActorConfigType::InteractiveObject:
                visualId = _statics->Get<InteractiveObjectStatic>(staticId)->Visual;
                break;
            // A new kind needs its own case above; until then its number is logged and its actors
            // get no template.
            default:
                throw std::out_of_range("actorConfigType " +
                                        std::to_string(static_cast<int>(configuration.ActorConfigType())));
        }
        return _locationModuleConfig->ActorVisualById(visualId);
    } catch (const std::exception& e) {
        // Standard exceptions stop here, so callers test for null instead of catching;
        // CreateActor_Internal then makes no actor.
        Engine::Debug::LogError(std::string("FindActorTemplate throw Exception ") + e.what());
        return nullptr;
    }
}

}  // namespace Core::Gameplay::ActorSystem
