#pragma once

// An authored list of actions on a scene object; itself an action, so sequences nest. Never skipped.

#include <memory>
#include <utility>

#include "Core/Gameplay/Actions/ActionsSequenceBase.h"
#include "Core/Gameplay/Actions/IAction.h"

namespace Core::Gameplay::Actions {

class ActionsSequence final : public ActionsSequenceBase<Engine::GameObject*, IAction>, public IAction {
public:
    ActionsSequence() = default;
    explicit ActionsSequence(ActionList actions) : _actions(std::move(actions)) {}

    // Authored.
    ActionList _actions;

    const ActionList* Actions() const override { return &_actions; }
    bool Skip() const override { return false; }
    void Validate(Engine::GameObject* validatedBy) override { ActionsSequenceBase::Validate(validatedBy); }
    // The list run without a completion callback.
    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override {
        return ActionsSequenceBase::Execute(data, nullptr, std::move(token));
    }
    using ActionsSequenceBase::Execute;

    void AddAction(std::shared_ptr<IAction> action) { _actions.push_back(std::move(action)); }
};

}  // namespace Core::Gameplay::Actions
