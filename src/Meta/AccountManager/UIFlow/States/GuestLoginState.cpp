/*
 * Asks the player to choose between a guest account and a linked one, and turns each answer into a
 * transition request. Entry builds the dialog's view model with callbacks to the state's methods
 * and shows it; exit closes it. Going back and linking request their transitions at once, while
 * the guest choice first creates the account in a detached task.
 */
#include "Meta/AccountManager/UIFlow/States/GuestLoginState.h"

#include <memory>
#include <string>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

Tasks::Task<void> GuestLoginState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;

    namespace Popups = ::UI::UIElements::Popups;
    // The dialog's callbacks hold the state weakly: a click after the state is destroyed finds an
    // empty pointer and does nothing, and the dialog does not keep the state alive.
    std::weak_ptr<Core::Flow::FlowState> weakSelf = weak_from_this();
    const auto onSelf = [weakSelf](void (GuestLoginState::*choice)()) {
        return [weakSelf, choice] {
            if (auto self = std::static_pointer_cast<GuestLoginState>(weakSelf.lock())) ((*self).*choice)();
        };
    };
    // The actions go in the order close, no, yes, each of the last two followed by its button's
    // text.
    auto dialog = std::make_shared<Popups::DialogPopupViewModel>(
        TitleTerm, "account/dialog_login_guest_text", onSelf(&GuestLoginState::Back),
        onSelf(&GuestLoginState::OnPlayAsGuest), "account/dialog_login_guest_no",
        onSelf(&GuestLoginState::LinkAccount), "account/dialog_login_guest_yes", true, true,
        Popups::PopupHeaderIconType::Info);
    auto ui = Core::App::RequireUIManager();
    uiElements = {Engine::Ref<Core::UI::UIElement>(
        ui->ViewShow<Popups::DialogPopupView, Popups::DialogPopupViewModel>(DialogId, dialog))};
    OpenPanels();
}

Tasks::Task<void> GuestLoginState::OnExit(Tasks::CancellationToken token) {
    auto baseExit = UIState::OnExit(token);
    co_await std::move(baseExit);
    if (token.IsCancellationRequested()) co_return;
    ClosePanels();
}

void GuestLoginState::Back() {
    RequestTransition(Core::Flow::BaseFlow::ReturnToPreviousStateKey);
}

void GuestLoginState::LinkAccount() {
    RequestTransition(AccountFlowTransitionNames::OnLoginRequired);
}

void GuestLoginState::OnPlayAsGuest() {
    OnPlayAsGuestAsync().Forget();
}

Tasks::Task<void> GuestLoginState::OnPlayAsGuestAsync() {
    // The task is detached, so it holds the state itself; otherwise the state could be destroyed
    // during the frame wait, before RequestTransition.
    auto keepAlive = shared_from_this();
    auto account = Core::App::RequireAccountManager();
    using Services::Analytics::AnaliticParameterId;
    using Services::Analytics::AnalyticEventId;
    account->FireEvent(AnalyticEventId::LoginMethodDone,
                       {{AnaliticParameterId::LoginMethod, std::string("guest")}});
    account->CreateGuestAccount();
    co_await Tasks::NextFrame();
    RequestTransition(AccountFlowTransitionNames::OnGuestAccount);
}

}  // namespace Meta::AccountManager::UIFlow::States
