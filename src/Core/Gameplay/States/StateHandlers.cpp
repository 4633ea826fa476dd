/*
 * Reacts to state changes in two ways: by starting authored action sequences, or by calling bound
 * callbacks synchronously. Both handlers send enter and exit through one shared helper each, which
 * is where missing sequences and callback lists are tolerated.
 */
#include "Core/Gameplay/States/StateHandlers.h"

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"

namespace Core::Gameplay::States {

namespace {

// The sequence runs on the object that changed state. Its task is forgotten, so the state change
// goes on without waiting, and an exit sequence can start while the enter sequence is still
// running.
void Start(const std::shared_ptr<Actions::ActionsSequence>& sequence, const ChangeStateEventArgs& args,
           Tasks::CancellationToken token) {
    if (sequence) sequence->Execute(args.Target, std::move(token)).Forget();
}

void Invoke(const std::optional<StateChangeEditorEventActionHandler::Callbacks>& callbacks,
            const ChangeStateEventArgs& args) {
    if (!callbacks) return;
    // Iterates over a copy, because a callback may add or remove entries, or reset the list, while
    // it runs. Such changes take effect from the next state change.
    const auto snapshot = *callbacks;
    for (const auto& callback : snapshot)
        if (callback) callback(args);
}

}  // namespace

void StateChangeEventActionHandler::OnStateEnter(const ChangeStateEventArgs& eventArgs,
                                                 Tasks::CancellationToken token) {
    Start(_enterSequence, eventArgs, std::move(token));
}

void StateChangeEventActionHandler::OnStateExit(const ChangeStateEventArgs& eventArgs,
                                                Tasks::CancellationToken token) {
    Start(_exitSequence, eventArgs, std::move(token));
}

void StateChangeEventActionHandler::Validate(Engine::GameObject* validatedBy) {
    // The name is only used in the error text, so a null object is reported as "null".
    const std::string objectName = validatedBy ? validatedBy->Name() : "null";
    if (!_enterSequence)
        Engine::Debug::LogError(Engine::Format("{0} {1} is null {2}", "StateChangeEventActionHandler",
                                               "_enterSequence", objectName));
    else
        _enterSequence->Validate(validatedBy);
    // Checked independently of the enter sequence, so one pass reports both when both are missing.
    if (!_exitSequence)
        Engine::Debug::LogError(Engine::Format("{0} {1} is null {2}", "StateChangeEventActionHandler",
                                               "_exitSequence", objectName));
    else
        _exitSequence->Validate(validatedBy);
}

void StateChangeEditorEventActionHandler::OnStateEnter(const ChangeStateEventArgs& eventArgs,
                                                       Tasks::CancellationToken /*token*/) {
    Invoke(_enterEvents, eventArgs);
}

void StateChangeEditorEventActionHandler::OnStateExit(const ChangeStateEventArgs& eventArgs,
                                                      Tasks::CancellationToken /*token*/) {
    Invoke(_exitEvents, eventArgs);
}

}  // namespace Core::Gameplay::States
