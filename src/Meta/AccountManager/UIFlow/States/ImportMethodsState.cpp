/*
 * Offers the ways to import an account and turns the player's choice into a transition. Entry
 * subscribes to the screen's events and, if there is a wallet manager, to its account changes;
 * Detach drops all of these. A social sign-in is awaited and ends in a transition by itself, while
 * a wallet request only starts the connection, and the transition follows from OnAccountChanged.
 * Both kinds of request share one flag that keeps them from overlapping, and exit cancels the
 * token that a pending sign-in watches.
 */
#include "Meta/AccountManager/UIFlow/States/ImportMethodsState.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"
#include "Meta/Authentication/IAuthenticationManager.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Wallets/IWalletManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

// Clears the request flag when the request ends, also by an exception: a flag left set would ignore
// every later request until a restart.
class RequestScope {
public:
    explicit RequestScope(bool& flag) : _flag(flag) { _flag = true; }
    ~RequestScope() { _flag = false; }
    // Not copyable: the first copy to be destroyed would clear the flag while the request still
    // runs.
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;

private:
    bool& _flag;
};

}  // namespace

ImportMethodsState::ImportMethodsState(ImportDependencies services) : _services(std::move(services)) {}

// OnExit skips Detach when its token is cancelled, so the destructor has to do it: the subscribed
// callbacks capture a bare this and must not outlive the state.
ImportMethodsState::~ImportMethodsState() {
    Detach();
}

Tasks::Task<void> ImportMethodsState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;

    // A sign-in left over from an earlier entry sees its token cancelled and drops its result.
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource = std::make_unique<Tasks::CancellationTokenSource>();

    auto ui = Core::App::RequireUIManager();
    auto* screen = ui->GetUiElement<UIComponents::ImportMethodsScreen>(
        UIComponents::ImportMethodsScreen::ScreenId, true, nullptr, -1);
    if (screen == nullptr) throw std::logic_error("ImportMethodsState has no ImportMethodsScreen");
    _importMethodsScreen = screen;
    screen->SetImportMethods(_importWalletsOnly);
    screen->SetAuthenticationManager(_services.authentication);
    uiElements = {Engine::Ref<Core::UI::UIElement>(screen)};

    _return = screen->OnReturn.Subscribe([this] { OnReturn(); });
    _guest = screen->OnPlayAsGuest.Subscribe([this] { OnPlayAsGuest(); });
    _wallet = screen->OnImportWallet.Subscribe(
        [this](::Services::Wallets::WalletService service) { OnImportWallet(service); });
    _social = screen->OnLoginMethod.Subscribe(
        [this](Meta::AccountManager::LoginMethod method) { OnLoginMethod(method); });
    _walletId = screen->OnPlayByWalletId.Subscribe([this] { OnPlayByWalletId(); });
    // Kept beside the subscription, so OnAccountChanged reads the same wallet manager that raised
    // the event.
    _attachedWallet = _services.wallets;
    if (_attachedWallet)
        _accountChanged = _attachedWallet->OnAccountChanged.Subscribe([this] { OnAccountChanged(); });
    OpenPanels();
}

Tasks::Task<void> ImportMethodsState::OnExit(Tasks::CancellationToken token) {
    auto baseExit = UIState::OnExit(token);
    co_await std::move(baseExit);
    if (token.IsCancellationRequested()) co_return;

    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    Detach();
    ClosePanels();
}

// Can run twice, on exit and again on destruction, and also for a state that was never entered,
// when the handles hold no subscription.
void ImportMethodsState::Detach() {
    _return.Unsubscribe();
    _guest.Unsubscribe();
    _wallet.Unsubscribe();
    _social.Unsubscribe();
    _walletId.Unsubscribe();
    _accountChanged.Unsubscribe();
    _attachedWallet.reset();
}

void ImportMethodsState::OnReturn() {
    RequestTransition(Core::Flow::BaseFlow::ReturnToPreviousStateKey);
}

// Unlike the wallet id choice, guest play and return are not held back by a running request.
void ImportMethodsState::OnPlayAsGuest() {
    _services.FireLoginMethod("guest");
    RequestTransition(AccountFlowTransitionNames::OnGuestAccount);
}

void ImportMethodsState::OnPlayByWalletId() {
    if (_importWalletsOnly || _isImportRequested) return;
    RequestTransition(AccountFlowTransitionNames::OnPlayByWalletId);
}

void ImportMethodsState::OnImportWallet(::Services::Wallets::WalletService service) {
    ImportWallet(service).Forget();
}

void ImportMethodsState::OnLoginMethod(Meta::AccountManager::LoginMethod method) {
    LoginMethod(method).Forget();
}

void ImportMethodsState::OnAccountChanged() {
    // The local copy keeps the wallet manager alive to the end of this method, even if Detach
    // resets the member meanwhile.
    const auto wallet = _attachedWallet;
    if (!wallet) return;
    const bool connected = wallet->IsConnected();
    Engine::Debug::Log(Engine::Format("ImportMethodsState OnAccountChanged IsConnected: {0}", connected));
    // A disconnection raises the same event but picks no account, so the state stays where it is.
    if (!connected) return;
    // The wallet is stored before the transition is requested, so the next state can read it. A
    // missing service is stored as None and a missing address as an empty string.
    Core::App::RequireAccountManager()->SetTempSideWallet(
        wallet->Service().value_or(::Services::Wallets::WalletService::None), wallet->Address().value_or(""));
    RequestTransition(AccountFlowTransitionNames::OnImportSideWallet);
}

Tasks::Task<void> ImportMethodsState::ImportWallet(::Services::Wallets::WalletService service) {
    if (_isImportRequested) co_return;
    const auto wallet = _services.wallets;
    if (!wallet) {
        Engine::Debug::LogWarning("ImportMethodsState: there is no wallet manager");
        co_return;
    }
    // Set before the first suspension, so a second tap during Initialize is stopped by the check
    // at the top.
    RequestScope request(_isImportRequested);
    co_await wallet->Initialize(service);
    // The request counts as ended when Connect returns, not when the wallet is connected: the flag
    // is cleared here and the account arrives later through OnAccountChanged.
    wallet->Connect();
}

Tasks::Task<void> ImportMethodsState::LoginMethod(Meta::AccountManager::LoginMethod method) {
    if (_isImportRequested) co_return;
    const auto authentication = _services.authentication;
    if (!authentication) {
        Engine::Debug::LogWarning("ImportMethodsState: there is no authentication manager");
        co_return;
    }
    RequestScope request(_isImportRequested);
    // Taken before the await because a new entry replaces the source; the request must go on
    // watching the one it began under. Before the first entry there is no source, and a default
    // token stands in.
    const auto token =
        _cancellationTokenSource ? _cancellationTokenSource->Token() : Tasks::CancellationToken();
    const auto analytics = _services.analytics;
    auto response = co_await authentication->Login(method);
    // A sign-in that succeeds after the exit is dropped here: it must not overwrite the temporary
    // login data or request a transition from a state already left.
    if (token.IsCancellationRequested() || !response.Success) co_return;
    Core::App::RequireAccountManager()->SetTempLoginMethod(method, response.WalletAddress,
                                                           response.AccessToken, response.RefreshToken);
    // Fired only for a successful sign-in, with the service code from the response rather than the
    // method asked for.
    if (analytics)
        analytics->FireEvent(
            ::Services::Analytics::AnalyticEventId::LoginMethodDone,
            {{::Services::Analytics::AnaliticParameterId::LoginMethod, response.ServiceCode}});
    RequestTransition(AccountFlowTransitionNames::OnImportLoginMethod);
}

}  // namespace Meta::AccountManager::UIFlow::States
