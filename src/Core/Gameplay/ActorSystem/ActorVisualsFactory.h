#pragma once

#include <memory>

namespace Core::Data::AssetsManager {
class AssetReference;
}
namespace GameShared::Static {
class Statics;
}
namespace Gameplay::Configuration::Actors {
class IActorConfiguration;
}
namespace Gameplay::Location::Configuration {
class LocationModuleConfig;
}

namespace Core::Gameplay::ActorSystem {

// Finds an actor's visual template: the static record of the actor's kind names a visual id, and the
// location module configuration gives the template of that id.
class ActorVisualsFactory {
public:
    // The static data and the location module configuration of the application's global configuration
    // (none when there is no global configuration yet).
    ActorVisualsFactory();
    ActorVisualsFactory(
        std::shared_ptr<const GameShared::Static::Statics> statics,
        std::shared_ptr<const ::Gameplay::Location::Configuration::LocationModuleConfig> locationModule);

    // nullptr when there is none; a failed lookup (an unknown kind, a static id missing from the static
    // data) logs "FindActorTemplate throw Exception " with the error's message.
    std::shared_ptr<Data::AssetsManager::AssetReference> FindActorTemplate(
        const ::Gameplay::Configuration::Actors::IActorConfiguration& configuration) const;

    const std::shared_ptr<const GameShared::Static::Statics>& Statics() const { return _statics; }

private:
    std::shared_ptr<const GameShared::Static::Statics> _statics;
    std::shared_ptr<const ::Gameplay::Location::Configuration::LocationModuleConfig> _locationModuleConfig;
};

}  // namespace Core::Gameplay::ActorSystem
