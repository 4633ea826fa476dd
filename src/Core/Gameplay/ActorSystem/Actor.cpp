/*
 * Implements the actor that lives on a scene object and the virtual one that has none. Both
 * register with the manager in Initialize before their states start, and unregister in Dispose,
 * which takes effect once. Both take their id from the configuration, so SetConfiguration has to
 * come before anything that relies on Id.
 */
#include "Core/Gameplay/ActorSystem/Actor.h"

#include <stdexcept>
#include <utility>

#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Gameplay/Taggable/Taggable.h"

namespace Core::Gameplay::ActorSystem {

namespace {

// Returns a reference, so the fallback must be static: a local string would be gone when the
// function returns.
const std::string& IdOf(
    const std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration>& config) {
    static const std::string none;
    return config ? config->Id() : none;
}

}  // namespace

Actor::Actor() : _viewPoint(std::make_shared<ObservationSystem::TransformViewPoint>(GetTransform())) {}

Actor::~Actor() = default;

const std::string& Actor::Id() const {
    return IdOf(_configuration);
}

bool Actor::OnInteraction() const {
    // Reads _states directly, because States() is non-const and could create the fallback
    // controller. Without a current state the answer comes from the interactable alone.
    const auto* states = _states ? _states.get() : nullptr;
    const auto* current = states ? states->Current() : nullptr;
    if (current && current->Id() == States::StateNames::Interaction) return true;
    const auto* interactable = Interactable();
    return interactable && interactable->OnInteraction();
}

// Gives callers a controller in every case: the one without states is made on first need and kept
// in _noStates, so later calls return the same object. _states itself stays empty, and Initialize
// still sees an actor without states.
States::IStatesController& Actor::States() {
    if (_states) return *_states;
    if (!_noStates)
        _noStates = std::make_shared<States::StatesController>(
            States::StateNames::Main, std::vector<std::shared_ptr<States::IState>>{});
    return *_noStates;
}

::Gameplay::Taggable::ITaggable* Actor::Taggable() {
    // A lookup that finds nothing is repeated on the next call, so a component added later is
    // still picked up.
    if (!_taggable) _taggable = GetComponent<::Gameplay::Taggable::Taggable>();
    return _taggable.Get();
}

InteractionSystem::IInteractable* Actor::Interactable() const {
    // An interactable that was set explicitly wins; the component lookup is not cached and runs on
    // each call.
    return _interactable ? _interactable : GetComponent<InteractionSystem::IInteractable>();
}

void Actor::SetConfiguration(
    std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration> configuration) {
    _configuration = std::move(configuration);
}

void Actor::Initialize(IActorManager& controller, States::StateNames state) {
    _controller = &controller;
    // Registration precedes the states check, so an actor without states is still known to the
    // manager, and Dispose unregisters it.
    controller.Register(*this);
    if (!_states) {
        Engine::Debug::LogError(Engine::Format("Actor Initialize {0} without states {1}", Id(), "null"));
        return;
    }
    // The order matters: scene object, initialization, then the first state, so that the state is
    // entered with both in place.
    _states->SetSceneObject(GetGameObject());
    _states->Initialize();
    _states->SetState(state);
}

void Actor::Dispose() {
    if (_disposed) return;
    // Set before the calls below, so a Dispose re-entered from Unregister returns at once.
    _disposed = true;
    // The exchange clears _controller before the call; an actor that was never initialized has
    // null here and skips it.
    if (auto* controller = std::exchange(_controller, nullptr)) controller->Unregister(*this);
    if (_states) _states->Dispose();
}

void Actor::SetDefaultState() {
    States().SetDefaultState();
}

VirtualActor::VirtualActor(Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 rotation)
    : _states(std::make_unique<States::VirtualStatesController>()),
      _container(container),
      _position(position),
      _rotation(rotation) {}

VirtualActor::~VirtualActor() = default;

const std::string& VirtualActor::Id() const {
    return IdOf(_configuration);
}

Engine::GameObject* VirtualActor::SceneObject() const {
    throw std::logic_error("VirtualActor " + Id() + " has no scene object");
}

InteractionSystem::IInteractable* VirtualActor::Interactable() const {
    throw std::logic_error("This VirtualActor is not a Interactable");
}

void VirtualActor::SetConfiguration(
    std::shared_ptr<const ::Gameplay::Configuration::Actors::IActorConfiguration> configuration) {
    _configuration = std::move(configuration);
}

void VirtualActor::Initialize(IActorManager& controller, States::StateNames state) {
    _controller = &controller;
    controller.Register(*this);
    // Needs no null check, unlike Actor::Initialize, because the constructor creates _states.
    _states->Initialize();
    _states->SetState(state);
}

void VirtualActor::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (auto* controller = std::exchange(_controller, nullptr)) controller->Unregister(*this);
}

}  // namespace Core::Gameplay::ActorSystem
