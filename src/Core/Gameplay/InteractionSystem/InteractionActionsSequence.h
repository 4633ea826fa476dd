#pragma once

// The authored list of interaction actions of one interactable entry, run with that interaction's
// arguments (see ActionsSequenceBase for how a run goes).

#include <utility>

#include "Core/Gameplay/Actions/ActionsSequenceBase.h"
#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"

namespace Core::Gameplay::InteractionSystem {

class InteractionActionsSequence final
    : public ::Core::Gameplay::Actions::ActionsSequenceBase<InteractEventArgs, IInteractionAction> {
public:
    InteractionActionsSequence() = default;
    explicit InteractionActionsSequence(ActionList actions) : _actions(std::move(actions)) {}

    // Authored.
    ActionList _actions;

    const ActionList* Actions() const override { return &_actions; }
};

}  // namespace Core::Gameplay::InteractionSystem
