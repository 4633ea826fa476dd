#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/States/StateNames.h"
#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Engine/Math.h"
#include "Network/GameShared/Config/ActorStatus.h"
#include "Network/GameShared/Location/Data/LocationEntityDto.h"

namespace Engine {
class Transform;
}
namespace Gameplay::Configuration::Actors {
class IActorConfiguration;
}

namespace Core::Gameplay::ActorSystem {

class IActor;

// The registry and factory of the current location's actors: creates them from their visual templates,
// changes their states on the server's word and keeps hidden actors off the scene (as virtual actors).
// A gameplay service made by the services factory; implemented here (`ActorManager`). Main thread.
// Returned actor pointers stay valid until the actor is destroyed, cleared or switches form.
class IActorManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // The registered actors in registration order. The returned list does not change until Actors() is
    // called again after a registration change.
    virtual const std::vector<IActor*>& Actors() = 0;
    // The registered actor with that id, or nullptr (an empty id finds none).
    virtual IActor* Get(const std::string& id) = 0;
    // The player's actor; nullptr while the location has none.
    virtual IActor* GetPlayerActor() = 0;
    // Called by the actors themselves when they are initialised and disposed; repeated calls do nothing.
    virtual void Register(IActor& actor) = 0;
    virtual void Unregister(IActor& actor) = 0;
    // A real actor, or a virtual one when the state is Hidden and the actor type does not keep its
    // visual while hidden; nullptr when there is no template or no object came of it (logged).
    virtual IActor* CreateActor(
        std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration> configuration,
        const std::string& locationId, Engine::Transform* container, Engine::Vector3 position,
        Engine::Vector3 rotation, States::StateNames state) = 0;
    // Asks the actor's state machine to change state; logs "SetActorState {0} {1}" when accepted. A change
    // of form (real or virtual) waits for RefreshActorsOnScene.
    virtual void SetActorState(IActor& actor, States::StateNames state) = 0;
    // Raises the before-destroyed hook, disposes the actor and destroys a real one's object.
    virtual void DestroyActor(IActor& actor) = 0;
    // Disposes every actor and destroys the objects of the real ones.
    virtual void Clear() = 0;
    // The server's statuses of an actor: stored in its server record, and its state follows them.
    virtual void SetActorEnabled(const std::string& actorId, GameShared::Config::EnableStatus status) = 0;
    virtual void SetActorExist(const std::string& actorId,
                               GameShared::Location::Data::ExistStatus status) = 0;
    virtual void SetActorInteracted(const std::string& actorId,
                                    GameShared::Location::Data::InteractedStatus status) = 0;
    // Switches the queued actors whose form no longer fits their state: initialize rebuilds real actors
    // from virtual ones, virtualize replaces hidden real actors that are not in an interaction.
    virtual void RefreshActorsOnScene(bool initialize, bool virtualize) = 0;
};

}  // namespace Core::Gameplay::ActorSystem
