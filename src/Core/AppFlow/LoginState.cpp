/*
 * Starts a login on a fresh account service and turns that service's events into flow steps. The
 * service is renewed before it is fetched, so both subscriptions belong to the new one.
 */
#include "Core/AppFlow/LoginState.h"

#include <memory>

#include "Core/App.h"
#include "Core/AppFlow/AppFlow.h"
#include "Meta/AccountManager/AccountManager.h"

namespace Core::AppFlow {

Tasks::Task<void> LoginState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = FlowState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;

    // A new account service on every entry; the previous one is dropped.
    App::RenewManager(App::Manager::AccountManager);
    const auto accountManager = App::RequireAccountManager();
    std::weak_ptr<Flow::FlowState> weakSelf = weak_from_this();
    _loginCompleted = accountManager->OnLoginCompleted.Subscribe([weakSelf] {
        if (auto self = weakSelf.lock()) self->RequestTransition(AppFlow::ToGameplayTransitionKey);
    });
    // Asks App for the service when the event fires instead of capturing it; without one the
    // restart is dropped.
    _loginRestartRequested = accountManager->OnLoginRestartRequested.Subscribe([] {
        auto current = App::AccountManager();
        if (!current) return;
        current->CompleteLoginFlow(true);
        current->StartLoginFlow();
    });
    // Comes last so that both handlers are in place before the login flow can raise an event.
    accountManager->StartLoginFlow();
}

Tasks::Task<void> LoginState::OnExit(Tasks::CancellationToken token) {
    auto baseExit = FlowState::OnExit(token);
    co_await std::move(baseExit);
    if (token.IsCancellationRequested()) co_return;
    _loginCompleted.Unsubscribe();
    _loginRestartRequested.Unsubscribe();
}

}  // namespace Core::AppFlow
