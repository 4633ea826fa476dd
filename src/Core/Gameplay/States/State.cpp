/*
 * Runs one state's handlers on entry and exit. Enter fetches the lifetime token from the scene
 * object and records how many handlers it covers; Exit relies on both, so it has to follow the
 * matching Enter. Null handlers are skipped throughout.
 */
#include "Core/Gameplay/States/State.h"

#include <algorithm>
#include <utility>

#include "Core/ICancellationTokenProvider.h"
#include "Engine/GameObject.h"

namespace Core::Gameplay::States {

State::State(StateNames name, std::vector<StateNames> lockTransitions,
             std::vector<std::shared_ptr<IStateHandler>> handlers)
    : _name(name), _lockTransitions(std::move(lockTransitions)), _handlers(std::move(handlers)) {}

void State::Enter() {
    auto* provider = _sceneObject ? _sceneObject->GetComponent<ICancellationTokenProvider>() : nullptr;
    _lifetimeToken = provider ? provider->LifetimeToken() : Tasks::CancellationToken{};
    // Cleared before the cancellation check, so that an Enter which returns early leaves Exit
    // nothing to run, not the count of an earlier stay.
    _handlersCount = 0;
    const Tasks::CancellationToken token = _lifetimeToken;
    // An actor whose object is going away runs no handler.
    if (token.IsCancellationRequested()) return;
    const ChangeStateEventArgs args{_sceneObject, this};
    // Handlers added by a handler are not entered now, so they are not exited either.
    _handlersCount = _handlers.size();
    // The size is checked again on each pass because a handler may shrink the list while it runs.
    for (std::size_t i = 0; i < _handlersCount && i < _handlers.size(); ++i)
        if (_handlers[i]) _handlers[i]->OnStateEnter(args, token);
}

void State::Exit() {
    const Tasks::CancellationToken token = _lifetimeToken;
    // This is the token taken at Enter: if it was cancelled during the stay, the exit handlers are
    // not run.
    if (token.IsCancellationRequested()) return;
    const ChangeStateEventArgs args{_sceneObject, this};
    const std::size_t count = _handlersCount;
    for (std::size_t i = 0; i < count && i < _handlers.size(); ++i)
        if (_handlers[i]) _handlers[i]->OnStateExit(args, token);
}

bool State::IsTransitionAvailable(StateNames state) const {
    // The list names refused targets, so an empty list allows every transition.
    return std::find(_lockTransitions.begin(), _lockTransitions.end(), state) == _lockTransitions.end();
}

void State::Validate(Engine::GameObject* validatedBy) {
    for (const auto& handler : _handlers)
        if (handler) handler->Validate(validatedBy);
}

void State::Dispose() {
    for (const auto& handler : _handlers)
        if (handler) handler->Dispose();
}

}  // namespace Core::Gameplay::States
