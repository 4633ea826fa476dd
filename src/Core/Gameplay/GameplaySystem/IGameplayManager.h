#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Engine {
class GameObject;
}

namespace Core::Gameplay::GameplaySystem {

// The gameplay manager of a location: pause, resume and the per-frame refresh of the actors. A gameplay
// service made by the services factory; implemented by the gameplay runtime (`GameplayManager`).
class IGameplayManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // Hooks a scene object and its children into the observation and impact systems; nullptr does
    // nothing. The actor manager calls it for every actor it turns from virtual back into a real one.
    virtual void InitializeSystems(Engine::GameObject* /*sceneObject*/) {}
};

}  // namespace Core::Gameplay::GameplaySystem
