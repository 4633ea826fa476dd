#pragma once

#include <memory>

#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"

namespace Engine {
class Transform;
}
namespace Core::Gameplay::ActorSystem {
class IActor;
class IActorManager;
}  // namespace Core::Gameplay::ActorSystem
namespace Gameplay::Configuration::Actors {
class IActorConfiguration;
}
namespace Gameplay::Location::Configuration {
class LocationConfig;
}
namespace GameShared::Location::Data {
struct LocationEntityDto;
}

namespace Core::Gameplay::GameplaySystem {

// The gameplay runtime of the loaded location. Lives as long as the gameplay services, the same object for
// every location visited; the pause flag survives a change of location. Main thread.
class GameplayManager : public IGameplayManager {
public:
    using IActorConfiguration = ::Gameplay::Configuration::Actors::IActorConfiguration;
    using LocationConfig = ::Gameplay::Location::Configuration::LocationConfig;

    bool IsPaused() const override;
    // The flag is changed before the event is raised, so a listener reads the new value.
    void Pause() override;
    void Resume() override;

    // One actor of the location from its configuration and the server's record of it; nullptr when the
    // location does not offer it or it cannot be made. Its initial state follows the record.
    ActorSystem::IActor* CreateActor(const std::shared_ptr<const IActorConfiguration>& actorConfiguration,
                                     Engine::Transform* container,
                                     const GameShared::Location::Data::LocationEntityDto& data,
                                     const std::shared_ptr<const LocationConfig>& locationConfig);
    // An actor without a server record (online characters, developer tools): its configured spawn flag
    // and state decide. The container may be nullptr (the scene root).
    ActorSystem::IActor* CreateActor(const std::shared_ptr<const IActorConfiguration>& config,
                                     Engine::Transform* container,
                                     const std::shared_ptr<const LocationConfig>& locationConfig);

    void Deinitialize() override;
    void Dispose() override { Deinitialize(); }

    // The actor manager in use; the gameplay services' one when unset.
    std::shared_ptr<ActorSystem::IActorManager> actorManager;

private:
    std::shared_ptr<ActorSystem::IActorManager> ActorManager() const;

    bool _isPaused = false;
};

}  // namespace Core::Gameplay::GameplaySystem
