/*
 * Opens the login: shows the intro, checks the app version behind a loading popup and then builds
 * the start screen. What that screen offers depends on the saved account: a Continue button, a
 * popup asking for migration, or a panel to play as guest or link an account. Each choice reports
 * itself to analytics and then requests its transition. OnEnter runs the steps strictly in order
 * and tests the token after each wait, so a flow stopped during the version check gets no start
 * screen. The account manager and the UI manager must exist on entry.
 */
#include "Meta/AccountManager/UIFlow/States/IntroState.h"

#include <exception>
#include <memory>
#include <string>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Intro/IntroHandler.h"
#include "Meta/AccountManager/Intro/StartLoadingPopupView.h"
#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/UIElements/Widgets.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;

void FireLoginMethod(const char* method) {
    Core::App::RequireAccountManager()->FireEvent(AnalyticEventId::LoginMethod,
                                                  {{AnaliticParameterId::LoginMethod, std::string(method)}});
}

void FireLoginStep(const char* step) {
    Core::App::RequireAccountManager()->FireEvent(AnalyticEventId::LoginStep,
                                                  {{AnaliticParameterId::LoginStep, std::string(step)}});
}

// Used for the log line only. There is no default case, so compilers that check enum switches can
// warn about a new service; a value outside the list gives "Unknown".
const char* WalletServiceName(Services::Wallets::WalletService service) {
    using Services::Wallets::WalletService;
    switch (service) {
        case WalletService::None:
            return "None";
        case WalletService::Metamask:
            return "Metamask";
        case WalletService::WalletConnect:
            return "WalletConnect";
        case WalletService::TrustWallet:
            return "TrustWallet";
        case WalletService::Bybit:
            return "Bybit";
        case WalletService::OKX:
            return "OKX";
        case WalletService::GateIO:
            return "GateIO";
        case WalletService::Binance:
            return "Binance";
    }
    return "Unknown";
}

}  // namespace

// Stored as a member so that OnExit can remove the very listener that ShowStartScreenElements
// added.
IntroState::IntroState() : _continue([this] { OnContinueClicked(); }) {}

IntroState::~IntroState() = default;

Tasks::Task<void> IntroState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;

    FireLoginStep("intro started");
    IntroHandler::Instance()->Show();
    auto check = CheckStartConfigs(token);
    co_await std::move(check);
    // CheckForAppVersion swallows the cancellation exception, so the token is the only sign here
    // that the flow was stopped.
    if (token.IsCancellationRequested()) co_return;
    ShowStartScreen();
    // Comes last, so the loading overlay goes away only once the start screen is in place beneath
    // it.
    if (auto ui = Core::App::UIManager()) ui->LoadingManager().ForceHideLoading();
}

Tasks::Task<void> IntroState::OnExit(Tasks::CancellationToken token) {
    auto baseExit = UIState::OnExit(token);
    co_await std::move(baseExit);
    if (token.IsCancellationRequested()) co_return;

    // Null when the start screen had no Continue button or the button is already gone; then there
    // is no listener to remove.
    if (auto* button = continueButton.Get()) {
        if (auto* engineButton = button->Button()) engineButton->OnClick().RemoveListener(_continue);
    }
    continueButton = nullptr;
    ClosePanels();
}

Tasks::Task<void> IntroState::CheckStartConfigs(Tasks::CancellationToken token) {
    auto ui = Core::App::RequireUIManager();
    auto popup = std::make_shared<StartLoadingPopupViewModel>();
    ui->ViewShow<StartLoadingPopupView, StartLoadingPopupViewModel>(StartLoadingPopupId, popup);
    popup->SetTerm(CheckingVersionTerm);
    auto check = CheckForAppVersion(token);
    co_await std::move(check);
    if (token.IsCancellationRequested()) co_return;
    ui->ViewHide<StartLoadingPopupView>(StartLoadingPopupId);
}

Tasks::Task<void> IntroState::CheckForAppVersion(Tasks::CancellationToken token) {
    auto account = Core::App::RequireAccountManager();
    // Only a cancellation ends quietly. Any other failure of the check passes through
    // CheckStartConfigs and OnEnter to the flow, and the start screen is not built.
    try {
        auto check = account->CheckAppMinVersionAsync(token);
        co_await std::move(check);
    } catch (const Tasks::OperationCanceledException&) {
        co_return;  // the flow is being stopped; the caller sees the token
    }
    account->HideNetworkErrorPopup();
}

// A saved address is what counts as an account; a missing one and an empty one are treated alike.
bool IntroState::IsAccountExist() {
    const auto address = AccountPrefsManager::WalletAddress();
    return address && !address->empty();
}

void IntroState::ShowStartScreen() {
    FireLoginStep("start screen started");
    // A failure while building the screen is logged and goes no further, so OnEnter still reaches
    // the step that hides the loading overlay.
    try {
        ShowStartScreenElements();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("ShowStartScreenAsync catch exception ") + error.what() + "\n" +
                                Engine::StackTrace());
    }
}

void IntroState::ShowStartScreenElements() {
    using ::UI::UIElements::BaseUIButton;
    namespace Popups = ::UI::UIElements::Popups;
    auto ui = Core::App::RequireUIManager();
    // The popups get callbacks with a weak pointer, so a click that comes after the state is
    // destroyed does nothing.
    std::weak_ptr<Core::Flow::FlowState> weakSelf = weak_from_this();
    const auto onSelf = [weakSelf](void (IntroState::*choice)()) {
        return [weakSelf, choice] {
            if (auto self = std::static_pointer_cast<IntroState>(weakSelf.lock())) ((*self).*choice)();
        };
    };

    // The state may be entered more than once; elements of an earlier visit must not be opened or
    // closed again with the new ones.
    uiElements.clear();
    continueButton = nullptr;
    uiElements.emplace_back(ui->GetUiElement<Core::UI::UIElement>(PrivacyPolicyButtonId, true, nullptr, -1));
    uiElements.emplace_back(ui->GetUiElement<Core::UI::UIElement>(LanguageSelectButtonId, true, nullptr, -1));
    if (IsAccountExist()) {
        const auto service = AccountPrefsManager::WalletService();
        const auto method = AccountPrefsManager::LoginMethod();
        const bool isGuest = AccountPrefsManager::IsGuestAccount();
        Engine::Debug::Log(Engine::Format(
            "[{0} ShowStartScreen] account exist service: {1} loginMethod: {2} isGuestAccount: {3}",
            FullName(), WalletServiceName(service), std::string(LoginMethodName(method)), isGuest));
        // One known way to sign in is enough for Continue. For example, service None and method
        // None with the guest flag set still gives the button; the same values without the flag
        // lead to the migration popup.
        if (service != Services::Wallets::WalletService::None ||
            method != Meta::AccountManager::LoginMethod::None || isGuest) {
            auto* button = ui->GetUiElement<BaseUIButton>(ContinueButtonId, true, nullptr, -1);
            continueButton = button;
            if (auto* engineButton = button->Button()) engineButton->OnClick().AddListener(_continue);
            uiElements.emplace_back(button);
        } else {
            // A wallet of recovery words or a key kept on the phone moves to a sign-in of its own.
            ui->ViewShow<Popups::InfoPopupView, Popups::InfoPopupViewModel>(
                "InfoPopup",
                std::make_shared<Popups::InfoPopupViewModel>(
                    "account/dialog_migration_required_title", "account/dialog_migration_required_text",
                    onSelf(&IntroState::OnMigrationClicked), "account/dialog_migration_required_button",
                    Popups::PopupHeaderIconType::Info, false, false, false, 1000, false));
        }
    } else {
        // The close action is null, so only the two choices lead on from this panel: the first
        // plays as guest, the second links an account.
        auto panel = std::make_shared<Popups::DialogPopupViewModel>(
            "", "", nullptr, onSelf(&IntroState::OnPlayAsGuest), "", onSelf(&IntroState::LinkAccount), "",
            true, true, Popups::PopupHeaderIconType::Info);
        uiElements.emplace_back(
            ui->ViewShow<Popups::DialogPopupView, Popups::DialogPopupViewModel>(StartPanelId, panel));
    }
    OpenPanels();
}

// The saved address is read again on the click, since it may have been cleared after the button
// was shown.
void IntroState::OnContinueClicked() {
    if (!IsAccountExist()) return;
    FireLoginMethod("continue");
    RequestTransition(AccountFlowTransitionNames::OnHasAccount);
}

void IntroState::OnMigrationClicked() {
    if (!IsAccountExist()) return;
    FireLoginMethod("migration");
    auto account = Core::App::RequireAccountManager();
    if (AccountPrefsManager::IsGuestAccount()) {
        // The guest account's PIN is put into the temporary data before the transition, ready for
        // the migration states; the other branch clears the temporary data instead.
        account->SetTempPin(account->GuestAccountPin());
        RequestTransition(AccountFlowTransitionNames::OnMigrationGuestRequired);
    } else {
        account->ClearTempData(true);
        RequestTransition(AccountFlowTransitionNames::OnMigrationRequired);
    }
}

// Reported to analytics as "import", although the transition is the general one to the login.
void IntroState::LinkAccount() {
    FireLoginMethod("import");
    RequestTransition(AccountFlowTransitionNames::OnLoginRequired);
}

void IntroState::OnPlayAsGuest() {
    FireLoginMethod("guest");
    RequestTransition(AccountFlowTransitionNames::OnGuestAccount);
}

}  // namespace Meta::AccountManager::UIFlow::States
