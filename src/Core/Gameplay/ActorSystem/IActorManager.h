#pragma once

// The registry of the current location's actors, registered in the gameplay service locator. Implemented
// by the gameplay runtime (ActorManager); the members here are those the actions and conditions need so
// far. Main thread.

#include <string>

#include "Core/Gameplay/States/StateNames.h"
#include "Core/IDisposable.h"

namespace Core::Gameplay::ActorSystem {

class IActor;

class IActorManager : public Core::IDisposable {
public:
    // The registered actor with that id, or nullptr (an empty id finds none).
    virtual IActor* Get(const std::string& id) = 0;
    virtual IActor* GetPlayerActor() = 0;
    // Asks the actor's state machine to change state; logs "SetActorState {0} {1}" when accepted.
    virtual void SetActorState(IActor& actor, States::StateNames state) = 0;
};

}  // namespace Core::Gameplay::ActorSystem
