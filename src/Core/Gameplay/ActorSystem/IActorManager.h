#pragma once

#include <string>

#include "Core/Gameplay/States/StateNames.h"
#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Core::Gameplay::ActorSystem {

class IActor;

// The registry of the current location's actors. A gameplay service made by the services factory;
// implemented by the gameplay runtime (`ActorManager`). The members here are those its users need so far.
// Main thread.
class IActorManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // The registered actor with that id, or nullptr (an empty id finds none).
    virtual IActor* Get(const std::string& id) = 0;
    // The player's actor; nullptr while the location has none.
    virtual IActor* GetPlayerActor() = 0;
    // Asks the actor's state machine to change state; logs "SetActorState {0} {1}" when accepted.
    virtual void SetActorState(IActor& actor, States::StateNames state) = 0;
};

}  // namespace Core::Gameplay::ActorSystem
