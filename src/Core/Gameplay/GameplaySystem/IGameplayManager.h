#pragma once

#include <memory>

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Engine/Event.h"
#include "Tasks/Task.h"

namespace Engine {
class GameObject;
}
namespace Gameplay::Location::Configuration {
class LocationConfig;
}
namespace GameShared::Static::Location {
class LocationStatic;
}
namespace GameShared::Location::Data {
struct LocationProgressDto;
}

namespace Core::Gameplay::GameplaySystem {

// The gameplay manager of a location: its set-up, pause, resume and the per-frame refresh of the gameplay
// systems. A gameplay service made by the services factory; implemented by the gameplay runtime
// (`GameplayManager`). Main thread.
class IGameplayManager : public ::Core::Patterns::Factory::IFactoryProduct,
                         public ::Core::Interfaces::IRefreshable,
                         public ::Core::IDisposable {
public:
    // Raised only when the pause flag changes, after it has changed.
    Engine::Event<> OnGamePaused;
    Engine::Event<> OnGameResumed;

    virtual bool IsPaused() const { return false; }

    // Sets the runtime up for a loaded location: clears what the previous one left, hooks the location's
    // scene object into the observation and impact systems and creates the actors that the progress record
    // holds, one group per frame. Called by the location manager after the location scene is loaded and
    // before the player is placed. Completes on the main thread once the last group is made; a failure
    // (a missing gameplay service, an actor that throws while made) ends the task with that exception and
    // the actors of later groups are not made. The arguments are copied before the first wait.
    virtual Tasks::Task<void> InitializeAsync(
        Engine::GameObject* /*location*/,
        std::shared_ptr<const ::GameShared::Static::Location::LocationStatic> /*locationStatic*/,
        std::shared_ptr<const ::Gameplay::Location::Configuration::LocationConfig> /*locationConfig*/,
        const ::GameShared::Location::Data::LocationProgressDto& /*locationProgress*/) {
        co_return;
    }

    // Nothing when the flag already has the wanted value.
    virtual void Pause() {}
    virtual void Resume() {}

    void Refresh(float /*deltaTime*/) override {}

    // Hooks a scene object and its children into the observation and impact systems; nullptr does
    // nothing. The actor manager calls it for every actor it turns from virtual back into a real one.
    virtual void InitializeSystems(Engine::GameObject* /*sceneObject*/) {}

    // Clears the observation registry and removes every actor of the location.
    virtual void Deinitialize() {}
};

}  // namespace Core::Gameplay::GameplaySystem
