#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Engine {
class GameObject;
}

namespace Core::Gameplay::ActorSystem {

// The actors of the current location. A gameplay service made by the services factory; implemented by
// the gameplay runtime (`ActorManager`).
class IActorManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // The object of the player's actor; nullptr while the location has none.
    virtual Engine::GameObject* GetPlayerActor() const = 0;
};

}  // namespace Core::Gameplay::ActorSystem
