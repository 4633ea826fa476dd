#pragma once

// The records an actor gets from the static game data, one initializer per configuration kind. The
// actor manager runs the initializer of an actor's kind once, right after creating it. A static id that
// the static data lacks throws the registry's not-found error.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Impact/ImpactSetting.h"
#include "Gameplay/Configuration/Actors/ActorConfigType.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace GameShared::Static {
class Statics;
}
namespace GameShared::Static::Location {
class InteractiveObjectStatic;
}

namespace Gameplay::Configuration::Actors {

class IActorConfigInitializer {
public:
    virtual ~IActorConfigInitializer() = default;
    virtual void Initialize(Core::Gameplay::ActorSystem::IActor& actor, const std::string& configStaticId,
                            const std::string& locationId) = 0;
};

// The health damages of an interactive object, the non-zero ones in the order common, sun, water.
std::vector<Core::Gameplay::Impact::ImpactSetting> ImpactsOf(
    const GameShared::Static::Location::InteractiveObjectStatic& interactiveObject);

class ActorConfigInitializersProvider {
public:
    // The initializers read the given registry (nullptr: no static data, so every lookup fails).
    explicit ActorConfigInitializersProvider(std::shared_ptr<const GameShared::Static::Statics> statics);

    bool TryGetConfigInitializer(ActorConfigType type, IActorConfigInitializer*& initializer) const;

private:
    std::map<ActorConfigType, std::unique_ptr<IActorConfigInitializer>> _configInitializers;
};

}  // namespace Gameplay::Configuration::Actors
