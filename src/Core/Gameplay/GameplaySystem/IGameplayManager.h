#pragma once

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Engine/Event.h"

namespace Engine {
class GameObject;
}

namespace Core::Gameplay::GameplaySystem {

// The gameplay manager of a location: pause, resume and the per-frame refresh of the gameplay systems. A
// gameplay service made by the services factory; implemented by the gameplay runtime (`GameplayManager`).
// Main thread.
class IGameplayManager : public ::Core::Patterns::Factory::IFactoryProduct,
                         public ::Core::Interfaces::IRefreshable,
                         public ::Core::IDisposable {
public:
    // Raised only when the pause flag changes, after it has changed.
    Engine::Event<> OnGamePaused;
    Engine::Event<> OnGameResumed;

    virtual bool IsPaused() const { return false; }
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
