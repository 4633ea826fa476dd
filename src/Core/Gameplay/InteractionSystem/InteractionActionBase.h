#pragma once

// Base of the interaction actions: one step of what an interactable runs when an interaction with it
// happens, on that interaction's arguments. The field checks are those of the generic actions
// (ActionValidation); they all answer valid for a skipped action.

#include "Core/Gameplay/Actions/ActionValidation.h"
#include "Core/Gameplay/Actions/IAction.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"

namespace Core::Gameplay::InteractionSystem {

class IInteractionAction : public ::Core::Gameplay::Actions::IActionBase<InteractEventArgs> {};

class InteractionActionBase : public IInteractionAction, public ::Core::Gameplay::Actions::ActionValidation {
public:
    bool Skip() const override { return m_skip; }
    // An editor check: remembers the object unless the action is skipped, then always runs OnValidate.
    void Validate(Engine::GameObject* gameObject) override;

protected:
    virtual void OnValidate(Engine::GameObject* gameObject) = 0;
};

// An interaction action that acts on the scene object of one side of the interaction.
class TargetInteractionActionBase : public InteractionActionBase {
public:
    enum class ActionTarget : int { Interactable = 0, Interactor = 1 };

    // Authored.
    ActionTarget m_actionTarget = ActionTarget::Interactable;

    // ExecuteOnTarget with the chosen side's scene object (nullptr when that side is missing).
    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;

protected:
    virtual Tasks::Task<void> ExecuteOnTarget(Engine::GameObject* target, IInteractable* interactable,
                                              IInteractor* interactor) = 0;
};

}  // namespace Core::Gameplay::InteractionSystem
