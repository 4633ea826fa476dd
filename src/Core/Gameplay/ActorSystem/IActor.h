#pragma once

// A location actor: a real one (the Actor component on its scene object, found there with
// GetComponent<IActor>()) or a virtual one standing for a hidden actor without a scene object.
// Implemented here (Actor, VirtualActor); the actor manager registers them. Main thread.

#include <memory>
#include <string>

#include "Core/Gameplay/States/StateNames.h"
#include "Core/ICancellationTokenProvider.h"
#include "Core/IDisposable.h"

namespace Core::Gameplay::States {
class IStatesController;
}
namespace Core::Gameplay::InteractionSystem {
class IInteractable;
}
namespace Core::Gameplay::ObservationSystem {
class IViewPoint;
}
namespace Gameplay::Configuration::Actors {
class IActorConfiguration;
class ActorConfigContainer;
}  // namespace Gameplay::Configuration::Actors
namespace Gameplay::Taggable {
class ITaggable;
}
namespace Engine {
class GameObject;
}

namespace Core::Gameplay::ActorSystem {

class IActorManager;

class IActor : public ::Core::IDisposable, public ::Core::ICancellationTokenProvider {
public:
    // Always the configuration's id.
    virtual const std::string& Id() const = 0;
    // The actor's scene object; a virtual actor has none and throws std::logic_error (check
    // IsExistOnScene first).
    virtual Engine::GameObject* SceneObject() const = 0;
    virtual bool IsExistOnScene() const = 0;
    // Busy in an interaction.
    virtual bool OnInteraction() const = 0;
    virtual States::IStatesController& States() = 0;
    // nullptr when the actor has none.
    virtual ::Gameplay::Taggable::ITaggable* Taggable() = 0;
    // nullptr when the real actor has none; a virtual actor throws std::logic_error.
    virtual InteractionSystem::IInteractable* Interactable() const = 0;
    virtual const std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration>&
    Configuration() const = 0;
    virtual ::Gameplay::Configuration::Actors::ActorConfigContainer& ConfigContainer() = 0;
    // The actor's eyes; nullptr for a virtual actor.
    virtual ObservationSystem::IViewPoint* ViewPoint() = 0;
    virtual void SetConfiguration(
        std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration> configuration) = 0;
    // Registers with the manager and enters the initial state.
    virtual void Initialize(IActorManager& controller, States::StateNames state) = 0;

    // The scene object of a real actor, nullptr for a virtual one.
    Engine::GameObject* ActorObject() const { return IsExistOnScene() ? SceneObject() : nullptr; }
};

}  // namespace Core::Gameplay::ActorSystem
