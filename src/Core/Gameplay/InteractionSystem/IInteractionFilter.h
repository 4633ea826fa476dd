#pragma once

namespace Core::Gameplay::InteractionSystem {

class IInteractable;
class IInteractor;

// Narrows an interactable's entry, or an interactor's targets, to the pairs it lets through.
class IInteractionFilter {
public:
    virtual ~IInteractionFilter() = default;
    virtual bool Filter(IInteractable* interactable, IInteractor* interactor) = 0;
};

// Switches the player's interactor off while it does not hold.
class IInteractorActiveCondition {
public:
    virtual ~IInteractorActiveCondition() = default;
    virtual bool Check(IInteractor* interactor) = 0;
};

}  // namespace Core::Gameplay::InteractionSystem
