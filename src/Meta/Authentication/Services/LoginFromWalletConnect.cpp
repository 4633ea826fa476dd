/*
 * Links an external wallet by running the account import flow and turning its two events,
 * completion and stop, into one bool result. Whichever event comes first decides that result. The
 * login state is read from the saved account at each call, so nothing here can go stale.
 */
#include "Meta/Authentication/Services/LoginFromWalletConnect.h"

#include "Core/App.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/LoginCompletedMessage.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::Authentication::Services {

using AccountManager::AccountPrefsManager;
using Engine::Debug;

namespace {

// One run of the import flow for a wallet link.
struct ImportRun {
    // The run owns the flow and both subscriptions, so releasing the last reference to it ends all
    // three together.
    std::shared_ptr<AccountManager::UIFlow::IImportAccountFlow> flow;
    Engine::Subscription completed;
    Engine::Subscription stopped;
};

// The coroutine's own parameter holds the run until the next frame; the body needs nothing else
// from it.
Tasks::Task<void> DropNextFrame(std::shared_ptr<ImportRun> run) {
    co_await Tasks::NextFrame();
}

void ShowImportedPopup() {
    using UI::UIElements::Popups::InfoPopupView;
    using UI::UIElements::Popups::InfoPopupViewModel;
    // Without a UI manager only the popup is lost: the caller goes on and the link still counts as
    // completed.
    auto ui = Core::App::UIManager();
    if (!ui) {
        Debug::LogError("LoginFromWalletConnect no UIManager for the popup account/dialog_imported_title");
        return;
    }
    ui->ViewShow<InfoPopupView, InfoPopupViewModel>(
        "InfoPopup", std::make_shared<InfoPopupViewModel>(
                         "account/dialog_imported_title", "account/dialog_imported_text", nullptr,
                         "account/dialog_imported_button", UI::UIElements::PopupHeaderIconType::Confirmation,
                         false, false, false, 1000, true));
}

}  // namespace

LoginFromWalletConnect::LoginFromWalletConnect(
    AccountManager::UIFlow::ImportAccountFlowFactory createImportAccountFlow)
    : _createImportAccountFlow(std::move(createImportAccountFlow)) {}

std::optional<std::string> LoginFromWalletConnect::AuthId() const {
    return AccountPrefsManager::WalletAddress();
}

bool LoginFromWalletConnect::IsLogined() const {
    return !AccountPrefsManager::IsFakeWallet();
}

Tasks::Task<AccountManager::LoginResponse> LoginFromWalletConnect::Login(Tasks::CancellationToken) {
    Debug::LogError("LoginFromWalletConnect Login isn't implemented, use WalletManager.Connect() instead");
    co_return AccountManager::LoginResponse::Failure();
}

Tasks::Task<bool> LoginFromWalletConnect::Logout(Tasks::CancellationToken) {
    Debug::LogError("LoginFromWalletConnect Login isn't implemented, use WalletManager.Disconect() instead");
    co_return false;
}

Tasks::Task<bool> LoginFromWalletConnect::LinkLoginMethod(Tasks::CancellationToken token) {
    // Keeps the service alive while the player goes through the flow.
    auto self = shared_from_this();
    if (!_createImportAccountFlow) {
        Debug::LogError("LoginFromWalletConnect LinkLoginMethod: there is no account import flow");
        co_return false;
    }
    // The flow gets the app's token, not the caller's: cancelling token does not stop the flow, it
    // only turns the result to false at the end.
    auto flow = _createImportAccountFlow(Core::App::AppCancelationToken());
    if (!flow) {
        Debug::LogError("LoginFromWalletConnect LinkLoginMethod: the account import flow was not made");
        co_return false;
    }
    Tasks::TaskCompletionSource<bool> linked;
    // The flow and its subscriptions live until the flow stops (after a completed import it stops a little
    // later), held by the stop handler and let go one frame after it, never inside the flow's own raise.
    auto run = std::make_shared<ImportRun>();
    run->flow = flow;
    // The message and the popup go out before the result is set, so the waiting link continues
    // only after both.
    run->completed = flow->OnComplete.Subscribe([linked]() mutable {
        if (auto bus = Core::App::MessageBus()) bus->SendMessage(AccountManager::LoginCompletedMessage{});
        ShowImportedPopup();
        linked.TrySetResult(true);
    });
    run->stopped = flow->Stopped().Subscribe([linked, keep = run]() mutable {
        // Moving the run out empties the captured pointer, so a second stop event returns at the
        // check below. It also breaks the ownership circle of run, flow and handler.
        auto held = std::move(keep);
        if (!held) return;
        if (auto account = Core::App::AccountManager()) account->ClearTempData(true);
        // A completion source takes its first result only: after a completed import this changes nothing.
        linked.TrySetResult(false);
        DropNextFrame(std::move(held)).Forget();
    });
    // From here the stop handler's copy is the one that keeps the run alive.
    run.reset();
    // Started only after both subscriptions exist, so a flow that ends at once is still heard; its
    // result then waits in the completion source.
    flow->Run();
    // Otherwise this coroutine would hold the flow through the await as well.
    flow.reset();
    auto result = linked.Task();
    const bool imported = co_await std::move(result);
    co_return imported && !token.IsCancellationRequested();
}

}  // namespace Meta::Authentication::Services
