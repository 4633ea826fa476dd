#pragma once

#include <cstdint>
#include <memory>

#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"

namespace Engine {
class Transform;
}
namespace Core::Gameplay::ActorSystem {
class IActor;
class IActorManager;
}  // namespace Core::Gameplay::ActorSystem
namespace Core::Gameplay::ObservationSystem {
class IObservationManager;
}
namespace Core::Gameplay::Impact {
class IImpactManager;
}
namespace Core::Gameplay::Properties {
class PlayerPropertiesController;
}
namespace Gameplay::Amulets {
class PlayerAmuletsController;
}
namespace Gameplay::RivuruvSense {
class IRivuruvSenseManager;
}
namespace Gameplay::Configuration::Actors {
class IActorConfiguration;
}
namespace Gameplay::Location {
class LocationManager;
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

    // In this order: Deinitialize; the managers from the gameplay services (std::out_of_range naming the
    // first one missing), the sense manager initialised at once; the location object into the systems;
    // then the actors of the static record that the progress holds an entity for, under the location
    // object, with a frame after each group. Without a static record no actor is placed (and no frame
    // waited). A Deinitialize (or Dispose) while the groups are made stops it: no actor is placed after it.
    Tasks::Task<void> InitializeAsync(
        Engine::GameObject* location,
        std::shared_ptr<const ::GameShared::Static::Location::LocationStatic> locationStatic,
        std::shared_ptr<const LocationConfig> locationConfig,
        const ::GameShared::Location::Data::LocationProgressDto& locationProgress) override;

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

    // The observables and observers of active objects under sceneObject (itself included), then every
    // impactor under it, inactive ones too. A system whose managers are not taken yet is skipped.
    void InitializeSystems(Engine::GameObject* sceneObject) override;

    // Observation, amulets, player properties, impact, sense; the managers not taken yet are skipped.
    void Refresh(float deltaTime) override;

    // Clears the observation registry, then the actors; a manager not taken yet is left alone. Stops an
    // InitializeAsync under way.
    void Deinitialize() override;
    // Deinitialize, then lets go of the managers, so that none is kept alive past the session.
    void Dispose() override;

    // Taken from the gameplay services by InitializeAsync; none owned here. Tests may set them.
    std::shared_ptr<::Gameplay::RivuruvSense::IRivuruvSenseManager> rivuruvSenseManager;
    std::shared_ptr<::Gameplay::Location::LocationManager> locationManager;
    // When unset, CreateActor uses the gameplay services' one.
    std::shared_ptr<ActorSystem::IActorManager> actorManager;
    std::shared_ptr<ObservationSystem::IObservationManager> observationManager;
    std::shared_ptr<::Gameplay::Amulets::PlayerAmuletsController> playerAmuletsController;
    std::shared_ptr<Properties::PlayerPropertiesController> playerPropertiesController;
    std::shared_ptr<Impact::IImpactManager> impactManager;

private:
    std::shared_ptr<ActorSystem::IActorManager> ActorManager() const;

    // Counts the deinitialisations; shared, so that a walk outliving the manager can still read it.
    std::shared_ptr<std::uint64_t> _deinitializations = std::make_shared<std::uint64_t>(0);

    bool _isPaused = false;
};

}  // namespace Core::Gameplay::GameplaySystem
