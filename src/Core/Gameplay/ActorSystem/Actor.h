#pragma once

#include <memory>
#include <string>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainer.h"
#include "Gameplay/Taggable/ITaggable.h"
#include "Gameplay/Taggable/Taggable.h"
#include "Tasks/Cancellation.h"

namespace Core::Gameplay::States {
class IStatesController;
}

namespace Core::Gameplay::ActorSystem {

// The component on the root of every real actor's object (made from the actor's visual template). Its
// lifetime token is cancelled when the object is destroyed, which also disposes it.
class Actor : public Engine::Component, public IActor {
public:
    Actor();
    ~Actor() override;

    const std::string& Id() const override;
    Engine::GameObject* SceneObject() const override { return GetGameObject(); }
    bool IsExistOnScene() const override { return true; }
    // In the Interaction state, or its interactable is in an interaction.
    bool OnInteraction() const override;
    States::IStatesController& States() override;
    ::Gameplay::Taggable::ITaggable* Taggable() override;
    InteractionSystem::IInteractable* Interactable() const override;
    const std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration>& Configuration()
        const override {
        return _configuration;
    }
    ::Gameplay::Configuration::Actors::ActorConfigContainer& ConfigContainer() override {
        return _configContainer;
    }
    ObservationSystem::IViewPoint* ViewPoint() override { return _viewPoint.get(); }
    void SetConfiguration(
        std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration> configuration) override;
    // Registers with the manager, then hands the state machine its object and enters state; an actor
    // without a state machine logs "Actor Initialize {0} without states {1}" and gets no state.
    void Initialize(IActorManager& controller, States::StateNames state) override;
    Tasks::CancellationToken LifetimeToken() override { return DestroyCancellationToken(); }
    // Once: unregisters and disposes the state machine.
    void Dispose() override;
    // Enters the state machine's default state (for editor-bound events).
    void SetDefaultState();

    // Authored on the template. A missing taggable or interactable is looked up on the same object.
    std::shared_ptr<States::IStatesController> _states;
    Engine::Ref<::Gameplay::Taggable::Taggable> _taggable;
    InteractionSystem::IInteractable* _interactable = nullptr;
    std::shared_ptr<ObservationSystem::IViewPoint> _viewPoint;

protected:
    void OnDestroy() override { Dispose(); }

private:
    std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration> _configuration;
    ::Gameplay::Configuration::Actors::ActorConfigContainer _configContainer;
    IActorManager* _controller = nullptr;
    bool _disposed = false;
    // Stands in for missing states, so that callers always find a state machine (one without states).
    std::shared_ptr<States::IStatesController> _noStates;
};

// A hidden actor without a scene object: its state, tags and records, and where its real object is to be
// made again. Owned by the actor manager.
class VirtualActor final : public IActor {
public:
    VirtualActor(Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 rotation);
    ~VirtualActor() override;

    const std::string& Id() const override;
    // Throws std::logic_error: a virtual actor has no scene object.
    Engine::GameObject* SceneObject() const override;
    bool IsExistOnScene() const override { return false; }
    bool OnInteraction() const override { return false; }
    States::IStatesController& States() override { return *_states; }
    ::Gameplay::Taggable::ITaggable* Taggable() override { return &_taggable; }
    // Throws std::logic_error "This VirtualActor is not a Interactable".
    InteractionSystem::IInteractable* Interactable() const override;
    const std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration>& Configuration()
        const override {
        return _configuration;
    }
    ::Gameplay::Configuration::Actors::ActorConfigContainer& ConfigContainer() override {
        return _configContainer;
    }
    ObservationSystem::IViewPoint* ViewPoint() override { return nullptr; }
    void SetConfiguration(
        std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration> configuration) override;
    void Initialize(IActorManager& controller, States::StateNames state) override;
    // Disposal does not cancel it.
    Tasks::CancellationToken LifetimeToken() override { return _lifetimeCts.Token(); }
    void Dispose() override;

    // nullptr when none was given or it was destroyed since.
    Engine::Transform* Container() const { return _container.Get(); }
    Engine::Vector3 Position() const { return _position; }
    Engine::Vector3 Rotation() const { return _rotation; }

private:
    std::unique_ptr<States::IStatesController> _states;
    ::Gameplay::Taggable::VirtualTaggable _taggable;
    std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration> _configuration;
    ::Gameplay::Configuration::Actors::ActorConfigContainer _configContainer;
    Engine::Ref<Engine::Transform> _container;
    Engine::Vector3 _position;
    Engine::Vector3 _rotation;
    Tasks::CancellationTokenSource _lifetimeCts;
    IActorManager* _controller = nullptr;
    bool _disposed = false;
};

}  // namespace Core::Gameplay::ActorSystem
