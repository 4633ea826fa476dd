#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/States/IStateHandler.h"

namespace Core::Gameplay::States {

// Starts an action sequence on the actor when the state is entered and another when it is left, without
// waiting for them; the actor's lifetime token stops them.
class StateChangeEventActionHandler : public IStateHandler {
public:
    void OnStateEnter(const ChangeStateEventArgs& eventArgs, Tasks::CancellationToken token) override;
    void OnStateExit(const ChangeStateEventArgs& eventArgs, Tasks::CancellationToken token) override;
    void Validate(Engine::GameObject* validatedBy) override;

    // Authored; a missing one is reported by Validate and skipped.
    std::shared_ptr<Actions::ActionsSequence> _enterSequence = std::make_shared<Actions::ActionsSequence>();
    std::shared_ptr<Actions::ActionsSequence> _exitSequence = std::make_shared<Actions::ActionsSequence>();
};

// Calls editor-bound callbacks with the change.
class StateChangeEditorEventActionHandler : public IStateHandler {
public:
    using Callbacks = std::vector<std::function<void(const ChangeStateEventArgs&)>>;

    void OnStateEnter(const ChangeStateEventArgs& eventArgs, Tasks::CancellationToken token) override;
    void OnStateExit(const ChangeStateEventArgs& eventArgs, Tasks::CancellationToken token) override;

    // Authored; a missing list is skipped.
    std::optional<Callbacks> _enterEvents = Callbacks{};
    std::optional<Callbacks> _exitEvents = Callbacks{};
};

}  // namespace Core::Gameplay::States
