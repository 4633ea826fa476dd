/*
 * Shows one dialog and turns its buttons into calls on this state. Going back is a flow
 * transition, while confirming copies the stored secrets and hands control to the account manager
 * instead of requesting a transition here. The dialog holds the state only weakly.
 */
#include "Meta/AccountManager/UIFlow/States/ConfirmMigrationState.h"

#include <memory>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

Tasks::Task<void> ConfirmMigrationState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;

    namespace Popups = ::UI::UIElements::Popups;
    // The dialog keeps its callbacks for as long as it lives, which may be longer than the state.
    // A weak pointer neither prolongs the state's life nor dangles.
    std::weak_ptr<Core::Flow::FlowState> weakSelf = weak_from_this();
    // Builds a callback from a member function. Locking keeps the state alive during the call, and
    // a click after the state has gone does nothing.
    const auto onSelf = [weakSelf](void (ConfirmMigrationState::*choice)()) {
        return [weakSelf, choice] {
            if (auto self = std::static_pointer_cast<ConfirmMigrationState>(weakSelf.lock()))
                ((*self).*choice)();
        };
    };
    auto dialog = std::make_shared<Popups::DialogPopupViewModel>(
        "", "", onSelf(&ConfirmMigrationState::Back), onSelf(&ConfirmMigrationState::Back), "",
        onSelf(&ConfirmMigrationState::OnMigrationConfirmClicked), "", true, true,
        Popups::PopupHeaderIconType::Info);
    auto ui = Core::App::RequireUIManager();
    uiElements = {Engine::Ref<Core::UI::UIElement>(
        ui->ViewShow<Popups::DialogPopupView, Popups::DialogPopupViewModel>(DialogId, dialog))};
    OpenPanels();
}

Tasks::Task<void> ConfirmMigrationState::OnExit(Tasks::CancellationToken token) {
    auto baseExit = UIState::OnExit(token);
    co_await std::move(baseExit);
    if (token.IsCancellationRequested()) co_return;
    ClosePanels();
}

void ConfirmMigrationState::OnMigrationConfirmClicked() {
    // The values are copied still encrypted, and a missing one is written as an empty string. Both
    // copies come before ReturnToLogin, because the login is then entered without the saved
    // account.
    AccountPrefsManager::SetEncryptedMigratedWords(AccountPrefsManager::EncryptedWords().value_or(""));
    AccountPrefsManager::SetEncryptedMigratedPrivateKey(
        AccountPrefsManager::EncryptedPrivateKey().value_or(""));
    Core::App::RequireAccountManager()->ReturnToLogin(false).Forget();
}

void ConfirmMigrationState::Back() {
    RequestTransition(Core::Flow::BaseFlow::ReturnToPreviousStateKey);
}

}  // namespace Meta::AccountManager::UIFlow::States
