#pragma once

// The two sides of an interaction and the data every interaction action runs on. Implemented by the
// gameplay runtime's interaction system (the Interactable and Interactor components); the members here are
// those the actions and their users need so far. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "Core/Gameplay/InteractionSystem/IInteractableVisual.h"
#include "Engine/Event.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace Core::Gameplay::ObservationSystem {
class IViewPoint;
}
namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Core::Gameplay::InteractionSystem {

// The kind of an interaction point of a location.
enum class InteractionType : std::int32_t {
    General = 0,
    Item = 1,
    Battle = 2,
    Victim = 3,
    Animal = 4,
    Leaves = 5,
    Destroyable = 6,
};

// The interaction ids of an interactable's entries.
enum class InteractionNames : std::int32_t {
    Select = 0,
    Interact = 1,
    Deselect = 2,
    Break = 3,
    Win = 4,
    Lose = 5,
    In = 6,
    Stay = 7,
    Out = 8,
    OnTarget = 9,
    Manual = 10,
    Battle = 11,
};

class IInteractor;
struct InteractEventArgs;

// The side of an interaction that is interacted with (an interaction point of a location). The component
// form is found on its scene object with GetComponent<IInteractable>().
class IInteractable {
public:
    virtual ~IInteractable() = default;
    // nullptr when the point belongs to no actor.
    virtual ActorSystem::IActor* Actor() const = 0;
    // An interaction with it is going on.
    virtual bool OnInteraction() const { return false; }
    virtual InteractionType Type() const = 0;
    // The scene object the point lives on.
    virtual Engine::GameObject* SceneObject() const = 0;
    // The eyes of its actor; nullptr without one.
    virtual ObservationSystem::IViewPoint* ViewPoint() const { return nullptr; }
    virtual IInteractableVisual* Visual() const { return nullptr; }
    // The blood drops interacting with it costs, or none.
    virtual std::optional<std::int32_t> BloodPrice() { return std::nullopt; }
    // Runs the entries of that id with the interactor (which may be nullptr).
    virtual void ExecuteInteraction(InteractionNames id, IInteractor* interactor) = 0;
    // Some entry of that id has all its filters passing for (this, interactor).
    virtual bool IsAvailableInteraction(InteractionNames /*id*/, IInteractor* /*interactor*/) {
        return false;
    }
    // Cancels the token of every running interaction of this point.
    virtual void RequestToCancelInteractions() = 0;
};

// The side that interacts (normally the player).
class IInteractor {
public:
    virtual ~IInteractor() = default;
    // Raised when a target is added, when the player interacts with one, and when one is dropped.
    Engine::Event<const InteractEventArgs&> OnTargetIn;
    Engine::Event<const InteractEventArgs&> OnInteract;
    Engine::Event<const InteractEventArgs&> OnTargetOut;

    // nullptr when the interactor belongs to no actor.
    virtual ActorSystem::IActor* Actor() const = 0;
    virtual Engine::GameObject* SceneObject() const = 0;
    virtual ObservationSystem::IViewPoint* ViewPoint() const { return nullptr; }
    // The interactables in reach now.
    virtual const std::unordered_set<IInteractable*>& Targets() const {
        static const std::unordered_set<IInteractable*> none;
        return none;
    }
    virtual int TargetsCount() const { return 0; }
    virtual bool CanInteract() const { return false; }
    // Runs Interact on the interactable (nothing for nullptr); CanInteract is the caller's to check.
    virtual void Interact(IInteractable* /*interactable*/) {}
};

// The data of one interaction; either side may be missing.
struct InteractEventArgs {
    InteractEventArgs() = default;
    InteractEventArgs(IInteractor* interactor, IInteractable* interactable)
        : Interactor(interactor), Interactable(interactable) {}

    IInteractor* Interactor = nullptr;
    IInteractable* Interactable = nullptr;
};

}  // namespace Core::Gameplay::InteractionSystem
