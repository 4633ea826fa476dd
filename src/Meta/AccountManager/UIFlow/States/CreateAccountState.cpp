/*
 * Runs the storing step in a fixed order: unlock if needed, store, clear, then request the
 * transition. Cancellation is tested after each wait, so a cancelled run stops before its next
 * step.
 */
#include "Meta/AccountManager/UIFlow/States/CreateAccountState.h"

#include <chrono>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Tasks/Waits.h"

namespace Meta::AccountManager::UIFlow::States {

Tasks::Task<void> CreateAccountState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;
    auto create = Create(token);
    co_await std::move(create);
}

Tasks::Task<void> CreateAccountState::Create(Tasks::CancellationToken token) {
    // Keeps the state alive across the waits below, since the transition request at the end still
    // needs it.
    auto keepAlive = shared_from_this();
    co_await Tasks::Delay(std::chrono::milliseconds(CreateDelayMilliseconds), Tasks::DelayType::DeltaTime);
    if (token.IsCancellationRequested()) co_return;
    auto account = Core::App::RequireAccountManager();
    // Words or a key: the wallet account is made from them first.
    if (account->TempService() == Services::Wallets::WalletService::None &&
        account->TempLoginMethod() == Meta::AccountManager::LoginMethod::None) {
        // Reached only when both the service and the login method are None; either one being set
        // skips the unlocking.
        auto unlocking = account->TryDecryptTempAccountAsync(account->TempPin().value_or(""), token);
        (void)co_await std::move(unlocking);
        if (token.IsCancellationRequested()) co_return;
    }
    auto storing = account->StoreAccountTempDataInPrefsAsync(account->CurrentAccount());
    co_await std::move(storing);
    if (token.IsCancellationRequested()) co_return;
    // Clearing must follow the storing, which takes its input from the temporary data.
    account->ClearTempData(false);
    RequestTransition(Core::Flow::BaseFlow::OnCompletedStateKey);
}

}  // namespace Meta::AccountManager::UIFlow::States
