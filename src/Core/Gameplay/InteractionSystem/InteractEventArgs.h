#pragma once

// The two sides of an interaction and the data every interaction action runs on. Implemented by the
// gameplay runtime's interaction system (the Interactable and Interactor components); the members here are
// those the actions and their users need so far. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Network/ClientEnums/SoundId.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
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

// How an interaction point shows on the interact panel: the kind of button (one per id), the button asset,
// the interactable's own icon and the sound of a press.
struct IInteractableVisual {
    std::int32_t Id = 0;
    std::string ButtonPrefabId;
    std::shared_ptr<Engine::Sprite> Icon;
    ::Core::Media::SoundId Sound = ::Core::Media::SoundId::None;
};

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
    // Runs the entries of that id with the interactor (which may be nullptr).
    virtual void ExecuteInteraction(InteractionNames id, IInteractor* interactor) = 0;
    // Cancels the token of every running interaction of this point.
    virtual void RequestToCancelInteractions() = 0;
    // The interaction of that id may run now with the interactor.
    virtual bool IsAvailableInteraction(InteractionNames /*id*/, IInteractor* /*interactor*/) const {
        return false;
    }
    // The blood an interaction costs; empty when it costs none.
    virtual std::optional<std::uint32_t> BloodPrice() const { return std::nullopt; }
    // nullptr when the point shows no button.
    virtual const IInteractableVisual* Visual() const { return nullptr; }
};

// The side that interacts (normally the player).
class IInteractor {
public:
    virtual ~IInteractor() = default;
    // nullptr when the interactor belongs to no actor.
    virtual ActorSystem::IActor* Actor() const = 0;
    virtual Engine::GameObject* SceneObject() const = 0;
    // The points in reach, in the order they were reached.
    virtual std::vector<IInteractable*> Targets() const { return {}; }
    // The interactor may start an interaction now.
    virtual bool CanInteract() const { return false; }
    // Runs the Interact interaction of the target.
    virtual void Interact(IInteractable& /*target*/) {}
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
