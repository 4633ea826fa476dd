#pragma once

#include "Core/Flow/FlowState.h"
#include "Engine/Event.h"

namespace Core::AppFlow {

// The login: a new account service (App::AccountManager()) on every entry, which runs the data-driven
// login flow. A completed login asks for "ToGameplay"; a login restart completes the running login flow
// silently and starts a new one without leaving the state.
class LoginState final : public Flow::FlowState {
public:
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

private:
    Engine::Subscription _loginCompleted;
    Engine::Subscription _loginRestartRequested;
};

}  // namespace Core::AppFlow
