/*
 * Entry awaits the base state and then Assign, so the whole step is one chain under a single
 * cancellation token. Assign reads the account manager's temporary login method, logs it and asks
 * the flow to move on.
 */
#include "Meta/AccountManager/UIFlow/States/AssignLoginMethodState.h"

#include <chrono>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

Tasks::Task<void> AssignLoginMethodState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;
    auto assign = Assign(token);
    co_await std::move(assign);
}

Tasks::Task<void> AssignLoginMethodState::Assign(Tasks::CancellationToken token) {
    // The code after the delay still uses this state. Holding a shared pointer in the coroutine
    // frame keeps the state alive until then, even if the flow has dropped it.
    auto keepAlive = shared_from_this();
    auto ui = Core::App::RequireUIManager();
    auto loading = ui->LoadingManager().ShowLoading(
        "loading", ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent, nullptr);
    co_await Tasks::Delay(std::chrono::milliseconds(AssignDelayMilliseconds), Tasks::DelayType::DeltaTime);
    if (token.IsCancellationRequested()) co_return;
    const auto method = Core::App::RequireAccountManager()->TempLoginMethod();
    Engine::Debug::Log(
        Engine::Format("Assign login method {0} failed", std::string(LoginMethodName(method))));
    // The overlay goes before the transition is requested, so the next state does not begin
    // beneath it.
    ui->LoadingManager().HideLoading(loading);
    RequestTransition(Core::Flow::BaseFlow::OnCompletedStateKey);
}

}  // namespace Meta::AccountManager::UIFlow::States
