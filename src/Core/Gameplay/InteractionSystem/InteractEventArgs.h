#pragma once

#include <cstdint>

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

// The side of an interaction that is interacted with (an interaction point of a location). Implemented by
// the gameplay runtime's interaction system. Main thread.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual InteractionType Type() const = 0;
    // An interaction with it is going on.
    virtual bool OnInteraction() const { return false; }
};

// The data every interaction runs on; the interaction system adds the interactor and the actor.
struct InteractEventArgs {
    // The point interacted with; may be missing.
    IInteractable* Interactable = nullptr;
};

}  // namespace Core::Gameplay::InteractionSystem
