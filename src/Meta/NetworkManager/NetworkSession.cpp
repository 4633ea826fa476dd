/*
 * Signs the player in to the game server, brings the socket link up, and repeats this when a
 * request is refused as not authorized. TryAuthorizeAsync tries the saved access token, then the
 * refresh token, and last a full sign-in that stores new tokens before connecting.
 * OnWebRequestCatchError starts ReconnectNotAuthorizedAsync, which either renews the tokens or
 * closes the link and goes through TryAuthorizeAsync again. Two cancellation sources double as
 * running marks: they hold off a second run and let CancelAwaitedOperations stop the current one.
 * The session must be owned by a shared_ptr, since its coroutines keep it alive through
 * shared_from_this.
 */
#include "Meta/NetworkManager/NetworkSession.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Core/App.h"
#include "Core/MainThreadActionExecutor.h"
#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/SetAside.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/IPinEntry.h"
#include "Meta/AccountManager/Saves/AccountSaveData.h"
#include "Meta/Authentication/IAuthenticationManager.h"
#include "Meta/NetworkManager/WebAddress.h"
#include "Meta/NetworkManager/WebRequestHandler.h"
#include "Meta/NetworkManager/WebSocketHandler.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Services/Wallets/IWalletManager.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::NetworkManager {

using AccountManager::AccountPrefsManager;
using AccountManager::LoginMethod;
using AccountManager::LoginResponse;
using Engine::Debug;
using ::Services::Wallets::WalletService;
using ::UI::UIElements::Popups::MessagePopupView;
using ::UI::UIElements::Popups::MessagePopupViewModel;

namespace {

constexpr std::chrono::milliseconds PollStep{100};

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The size test must come first, because std::equal reads as many characters of b as a has. The
// cast is needed since std::tolower is undefined for negative char values. "0xAB" equals "0xab",
// while "0xAB" and "0xABC" differ by size.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Unscaled time, so the waits for a running sign-in and for the wallet go on while the game is
// paused; WaitForInternetReach counts game time instead.
Tasks::PolledAwaitable PollDelay() {
    return Tasks::Delay(PollStep, Tasks::DelayType::UnscaledDeltaTime);
}

// Clears a running mark when its operation ends, unless CancelAwaitedOperations already replaced it.
struct RunningMark {
    // Refers to a member of the session, so the mark must be destroyed before the session can be.
    // The coroutines declare self ahead of it, and locals are destroyed in reverse order.
    std::shared_ptr<Tasks::CancellationTokenSource>& field;
    std::shared_ptr<Tasks::CancellationTokenSource> mine;
    ~RunningMark() {
        // Suppose run 1 is cancelled, which empties the field, and run 2 then stores its own
        // source. When run 1 ends at last, the field no longer equals its source, so run 2 keeps
        // its mark.
        if (field == mine) field.reset();
    }
};

void LogCaught(const char* operation, const std::exception& e) {
    Debug::LogError(std::string("NetworkManager ") + operation + " catch exception " + e.what() + "\n" +
                    Engine::StackTrace());
}

class WebSocketSessionLink final : public ISessionLink {
public:
    explicit WebSocketSessionLink(WebSocketHandler& handler) : _handler(handler) {}
    bool IsReady() const override { return _handler.IsReady(); }
    Tasks::Task<WebSocketCreateResult> CreateWebSocket() override { return _handler.CreateWebSocket(); }
    Tasks::Task<void> OpenSocketAsync() override { return _handler.OpenSocketAsync(); }
    Tasks::Task<void> CloseSocketAsync(bool dispose) override { return _handler.CloseSocketAsync(dispose); }

private:
    // Not owned: the handler must outlive this link.
    WebSocketHandler& _handler;
};

// The popup is shown and hidden by its Id, so Hide has no use for the view model. Without a UI
// manager both do nothing, and the wait for the internet simply goes on without a popup.
class ScreenPopup final : public INoInternetPopup {
public:
    static constexpr const char* Id = "NoInternetErrorPopupView";
    void Show(const std::shared_ptr<MessagePopupViewModel>& viewModel) override {
        if (auto ui = Core::App::UIManager())
            ui->ViewShow<MessagePopupView, MessagePopupViewModel>(Id, viewModel);
    }
    void Hide(const std::shared_ptr<MessagePopupViewModel>&) override {
        if (auto ui = Core::App::UIManager()) ui->ViewHide<MessagePopupView>(Id);
    }
};

}  // namespace

std::unique_ptr<ISessionLink> SessionLinkOf(WebSocketHandler& handler) {
    return std::make_unique<WebSocketSessionLink>(handler);
}

std::shared_ptr<INoInternetPopup> ScreenNoInternetPopup() {
    return std::make_shared<ScreenPopup>();
}

// Only three services are demanded here. The authentication manager, the PIN entry and the wallet
// manager are checked where they are used, and their absence throws at that point.
NetworkSession::NetworkSession(Dependencies services) : _services(std::move(services)) {
    if (!_services.webRequestHandler || !_services.link || !_services.accountManager) {
        throw std::invalid_argument(
            "NetworkSession needs the HTTPS client, the socket link and the account manager");
    }
    if (!_services.noInternetPopup) _services.noInternetPopup = ScreenNoInternetPopup();
}

// Looked up anew by each operation, which then holds on to what it got for its whole run. The
// fallback was checked by the constructor, so callers use the result without a null test.
std::shared_ptr<AccountManager::AccountManager> NetworkSession::CurrentAccount() const {
    if (_services.followAppAccountManager)
        if (auto current = Core::App::AccountManager()) return current;
    return _services.accountManager;
}

Tasks::Task<void> NetworkSession::TryAuthorizeAsync() {
    auto self = shared_from_this();
    auto account = CurrentAccount();
    account->SetIsPinForgotten(false);
    Debug::Log("NetworkManager TryAuthorizeAsync");
    // A second caller starts no attempt of its own: it waits until the mark is gone, whatever the
    // outcome, and returns. The link's IsReady tells whether the sign-in worked.
    if (_tryAuthorizeCTS) {
        Debug::Log("NetworkManager TryAuthorizeAsync is runned");
        while (_tryAuthorizeCTS) co_await PollDelay();
        co_return;
    }
    auto source = std::make_shared<Tasks::CancellationTokenSource>();
    // Nothing is awaited between the test above and this line, so no other main-thread call can
    // slip in and start a second attempt.
    _tryAuthorizeCTS = source;
    RunningMark mark{_tryAuthorizeCTS, source};
    const Tasks::CancellationToken token = source->Token();
    try {
        auto autoAttempt = TryAutoAuthorizeAsync(token);
        const bool authorized = co_await std::move(autoAttempt);
        // Checked after each wait: a cancelled attempt must leave the popup and the account alone,
        // because a newer attempt may already be using them.
        if (token.IsCancellationRequested()) co_return;
        Debug::Log(std::string("NetworkManager TryAuthorizeAsync TryAutoAuthorizeAsync result ") +
                   TrueFalse(authorized));
        if (authorized) {
            account->HideNetworkErrorPopup();
            co_return;
        }
        std::optional<std::string> pin;
        // Guest accounts, external wallets and login methods take the PIN from GuestAccountPin
        // without a question. Otherwise the temporary PIN is used, and the player is asked only
        // when that is missing or empty.
        if (AccountPrefsManager::IsGuestAccount() ||
            AccountPrefsManager::WalletService() != WalletService::None ||
            AccountPrefsManager::LoginMethod() != LoginMethod::None) {
            pin = account->GuestAccountPin();
        } else {
            pin = account->TempPin();
            if (!pin || pin->empty()) {
                auto asking = AskForPin(token);
                pin = co_await std::move(asking);
                if (token.IsCancellationRequested()) co_return;
            }
        }
        // A missing PIN becomes an empty one, which TryAuthorizeWithPinAsync turns down at once.
        auto pinAttempt = TryAuthorizeWithPinAsync(pin.value_or(""), token);
        const bool withPin = co_await std::move(pinAttempt);
        if (token.IsCancellationRequested()) co_return;
        Debug::Log(std::string("NetworkManager TryAuthorizeAsync TryAuthorizeWithPinAsync result ") +
                   TrueFalse(withPin));
        if (withPin) account->HideNetworkErrorPopup();
    } catch (const Tasks::OperationCanceledException&) {
        // Cancellation goes on to the caller; other exceptions are logged and end here, so the
        // caller learns of them only through a link that is not ready.
        throw;
    } catch (const std::exception& e) {
        LogCaught("TryAuthorizeAsync", e);
    }
}

// Turns the callback of the PIN entry into something to await: the callback completes `entered`,
// and this coroutine resumes with the PIN.
Tasks::Task<std::optional<std::string>> NetworkSession::AskForPin(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    auto account = CurrentAccount();
    auto pinEntry = _services.pinEntry;
    if (!pinEntry) throw std::runtime_error("NetworkManager TryAuthorizeAsync: there is no PIN entry");
    const bool popupWasShown = account->IsInternetErrorShown();
    account->HideNetworkErrorPopup();
    Tasks::TaskCompletionSource<std::optional<std::string>> entered;
    auto start = [pinEntry, entered]() {
        // Remembered so that the loading container comes back only if it was this call that hid
        // it.
        const bool hidden = pinEntry->HideLoadingContainerIfVisible();
        // The entry is bound to the app's cancellation token, not to the attempt's. Cancelling the
        // attempt therefore does not reach the entry, and the token has to be checked once the PIN
        // arrives.
        pinEntry->ValidatePin(
            [pinEntry, entered, hidden](std::optional<std::string> pin) mutable {
                if (hidden) pinEntry->ShowLoadingContainer();
                // An abandoned entry gives no PIN, and the attempt then fails instead of waiting forever.
                entered.TrySetResult(pin.value_or(""));
            },
            Core::App::AppCancelationToken());
    };
    if (auto* executor = Core::App::MainThreadActionExecutor()) {
        executor->Add("ValidatePin", start);
    } else {
        start();
    }
    auto waiting = entered.Task();
    std::optional<std::string> pin = co_await std::move(waiting);
    if (token.IsCancellationRequested()) co_return pin;
    // The error popup returns only if it was up before the question and the player did not report
    // the PIN as forgotten.
    if (popupWasShown && !account->IsPinForgotten())
        account->ShowNetworkErrorPopup("account/no_connection_to_server");
    co_return pin;
}

Tasks::Task<bool> NetworkSession::TryAutoAuthorizeAsync() {
    return TryAutoAuthorizeAsync(Tasks::CancellationToken{});
}

// Tries to connect with the saved tokens alone, without asking the player anything. Returns true
// once the link is up; false sends TryAuthorizeAsync on to the PIN stage, unless the attempt was
// cancelled.
Tasks::Task<bool> NetworkSession::TryAutoAuthorizeAsync(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    Debug::Log("NetworkManager TryAutoAuthorizeAsync");
    if (AccountPrefsManager::AccessToken().value_or("").empty()) {
        Debug::Log("NetworkManager TryAutoAuthorizeAsync AccessToken is empty");
    } else {
        auto connecting = TryConnectWithRetry();
        const bool connected = co_await std::move(connecting);
        if (token.IsCancellationRequested()) co_return false;
        if (connected) {
            Debug::Log("NetworkManager TryAutoAuthorizeAsync use AccessToken result true");
            co_return true;
        }
        // Reached only when the server refused the authorisation, since TryConnectWithRetry
        // repeats every other failure itself. A lost connection therefore never costs the player
        // the saved token.
        Debug::Log("NetworkManager TryAutoAuthorizeAsync cleared AccessToken");
        AccountPrefsManager::SetAccessToken(std::nullopt);
    }
    if (AccountPrefsManager::RefreshToken().value_or("").empty()) {
        Debug::Log("NetworkManager TryAutoAuthorizeAsync RefreshToken is empty");
        Debug::Log("NetworkManager TryAutoAuthorizeAsync result false");
        co_return false;
    }
    auto refreshing = _services.webRequestHandler->UpdateAccessTokenAsync();
    const bool updated = co_await std::move(refreshing);
    if (token.IsCancellationRequested()) co_return false;
    Debug::Log(std::string("NetworkManager TryAutoAuthorizeAsync isTokensUpdated ") + TrueFalse(updated));
    if (updated) {
        auto connecting = TryConnectWithRetry();
        const bool connected = co_await std::move(connecting);
        if (token.IsCancellationRequested()) co_return false;
        if (connected) {
            Debug::Log("NetworkManager TryAutoAuthorizeAsync use RefreshToken result true");
            co_return true;
        }
    }
    // Refresh failed, or the renewed token was refused. With both tokens gone, the next automatic
    // attempt finds nothing saved and returns false without contacting the server. Cancelled runs
    // return earlier and do not reach this clearing.
    Debug::Log("NetworkManager TryAutoAuthorizeAsync cleared RefreshToken");
    AccountPrefsManager::SetAccessToken(std::nullopt);
    AccountPrefsManager::SetRefreshToken(std::nullopt);
    Debug::Log("NetworkManager TryAutoAuthorizeAsync result false");
    co_return false;
}

Tasks::Task<bool> NetworkSession::TryAuthorizeWithPinAsync(std::string pin) {
    return TryAuthorizeWithPinAsync(std::move(pin), Tasks::CancellationToken{});
}

Tasks::Task<bool> NetworkSession::TryAuthorizeWithPinAsync(std::string pin, Tasks::CancellationToken token) {
    auto self = shared_from_this();
    Debug::Log("NetworkManager TryAuthorizeWithPinAsync");
    if (pin.empty()) co_return false;
    auto account = CurrentAccount();
    auto unlocking = account->TryDecryptTempAccountAsync(pin, token);
    (void)co_await std::move(unlocking);  // a failed unlock shows up as a sign-in without a key
    // Comes after the unlock because, without a login method, the sign-in is made with the account
    // that the unlock provides.
    auto updating = UpdateTokensAsync(token);
    if (!co_await std::move(updating)) co_return false;
    if (token.IsCancellationRequested()) co_return false;
    // Done only once the new tokens are stored, so a failed sign-in does not clear the temporary
    // data here.
    account->ClearTempData(true);
    auto connecting = TryConnectWithRetry();
    co_return co_await std::move(connecting);
}

Tasks::Task<bool> NetworkSession::UpdateTokensAsync() {
    return UpdateTokensAsync(Tasks::CancellationToken{});
}

Tasks::Task<bool> NetworkSession::UpdateTokensAsync(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    auto account = CurrentAccount();
    LoginResponse response = LoginResponse::Failure();
    const LoginMethod method = AccountPrefsManager::LoginMethod();
    // A chosen login method goes to the authentication manager; otherwise the current account is
    // handed to the wallet login, even if it is null.
    if (method != LoginMethod::None) {
        if (!_services.authenticationManager)
            throw std::runtime_error("NetworkManager: no authentication manager");
        auto login = _services.authenticationManager->Login(method);
        response = co_await std::move(login);
    } else {
        auto login = _services.webRequestHandler->WalletLoginAsync(account->CurrentAccount());
        response = co_await std::move(login);
    }
    // Nothing has been stored up to here, so a failed, cancelled or refused sign-in leaves the
    // saved address and tokens as they were.
    if (!response.Success || token.IsCancellationRequested()) co_return false;
    // The account save takes back only what it can read at the next start.
    if (!AccountManager::Saves::AccountSaveData::IsWalletAddressShape(response.WalletAddress)) {
        Debug::LogError("NetworkManager the sign-in answer's wallet address " +
                        Engine::QuotedForLog(response.WalletAddress) +
                        " is not 0x and 40 hexadecimal digits; the sign-in is refused");
        co_return false;
    }
    const std::string saved = AccountPrefsManager::WalletAddress().value_or("");
    // Hexadecimal digits may come in either case, so the same address in other letter case is the
    // same wallet. A saved 0xAB… accepts an answer of 0xab…, and an empty save accepts whichever
    // address comes first. A different address stores nothing and marks the account as having the
    // wrong wallet.
    if (saved.empty() || EqualsIgnoreCase(saved, response.WalletAddress)) {
        Debug::Log("WebRequestHandler Set Wallet " + response.WalletAddress);
        AccountPrefsManager::SetWalletAddress(response.WalletAddress);
        AccountPrefsManager::SetAccessToken(response.AccessToken);
        AccountPrefsManager::SetRefreshToken(response.RefreshToken);
        co_return true;
    }
    Debug::LogError("Signed wallet not equals with current " + saved + " != " + response.WalletAddress);
    account->SetIsIncorrectWallet(true);
    co_return false;
}

// The account matters only for WalletService::None; with an external wallet it is ignored and may
// be null.
Tasks::Task<std::string> NetworkSession::Sign(
    WalletService service, std::shared_ptr<const Network::Ethereum::EthereumAccount> account,
    std::string message) {
    auto self = shared_from_this();
    if (service == WalletService::None) {
        if (!account) throw std::runtime_error("NetworkManager Sign: no unlocked wallet account");
        co_return account->SignPersonalMessage(message);
    }
    auto wallet = _services.walletManager;
    if (!wallet) throw std::runtime_error("NetworkManager Sign: no wallet manager");
    auto initializing = wallet->Initialize(service);
    co_await std::move(initializing);
    // The connection is not awaited directly: the loop below asks IsConnected every 100 ms, and
    // signing starts only after it says yes.
    wallet->Connect();
    while (!wallet->IsConnected()) co_await PollDelay();
    auto signing = wallet->Sign(std::move(message));
    co_return co_await std::move(signing);
}

Tasks::Task<WebSocketCreateResult> NetworkSession::TryConnect() {
    auto self = shared_from_this();
    // A link that is already up counts as success and no new socket is made. Whoever wants a fresh
    // authorisation must close the link first.
    if (_services.link->IsReady()) {
        Debug::Log("NetworkManager Start socket is already ready");
        co_return WebSocketCreateResult::Ok;
    }
    auto creating = _services.link->CreateWebSocket();
    co_return co_await std::move(creating);
}

// Returns true for Ok and false for AuthorizeError alone; any other result is tried again without
// a limit. Callers rely on this when they take false as a refusal of the tokens.
Tasks::Task<bool> NetworkSession::TryConnectWithRetry() {
    auto self = shared_from_this();
    while (true) {
        auto connecting = TryConnect();
        const WebSocketCreateResult result = co_await std::move(connecting);
        if (result == WebSocketCreateResult::Ok) co_return true;
        if (result == WebSocketCreateResult::AuthorizeError) co_return false;
        // A link that fails at once must not stall the frame loop: retry in the next frame.
        co_await Tasks::NextFrame();
    }
}

Tasks::Task<void> NetworkSession::ReconnectNotAuthorizedAsync() {
    auto self = shared_from_this();
    Debug::Log("NetworkManager ReconnectNotAuthorizedAsync");
    // Unlike TryAuthorizeAsync, a second call does not wait for the running one; it returns at
    // once.
    if (_tryReconectCTS) {
        Debug::Log("NetworkManager ReconnectNotAuthorizedAsync is runned");
        co_return;
    }
    auto source = std::make_shared<Tasks::CancellationTokenSource>();
    _tryReconectCTS = source;
    RunningMark mark{_tryReconectCTS, source};
    const Tasks::CancellationToken token = source->Token();
    auto account = CurrentAccount();
    try {
        auto checking = account->CheckAppMinVersionAsync(token);
        if (!co_await std::move(checking)) co_return;
        // With the account still unlocked, new tokens can be had without the player, and the link
        // is left as it is.
        if (account->CurrentAccount()) {
            auto updating = UpdateTokensAsync(token);
            co_await std::move(updating);
            co_return;
        }
        // Must precede TryAuthorizeAsync: TryConnect would take a link that is still ready as
        // success, and no new authorisation would take place.
        auto closing = _services.link->CloseSocketAsync(false);
        co_await std::move(closing);
        if (token.IsCancellationRequested()) co_return;
        auto authorizing = TryAuthorizeAsync();
        co_await std::move(authorizing);
    } catch (const Tasks::OperationCanceledException&) {
        // The end of its own cancellation is expected and stays quiet; a cancellation from
        // elsewhere is passed on.
        if (!token.IsCancellationRequested()) throw;
    } catch (const std::exception& e) {
        LogCaught("ReconnectNotAuthorizedAsync", e);
    }
}

Tasks::Task<void> NetworkSession::WaitForInternetReach() {
    using Engine::NetworkReachability;
    if (Engine::Application::InternetReachability() != NetworkReachability::NotReachable) co_return;
    auto self = shared_from_this();
    auto viewModel =
        std::make_shared<MessagePopupViewModel>("account/no_internet_connection", nullptr, "", false, false);
    _services.noInternetPopup->Show(viewModel);
    // Game time: the wait stands still while the game is paused, as the calls' resend waits do.
    while (Engine::Application::InternetReachability() == NetworkReachability::NotReachable)
        co_await Tasks::Delay(PollStep, Tasks::DelayType::DeltaTime);
    _services.noInternetPopup->Hide(viewModel);
}

void NetworkSession::OnWebRequestCatchError(const WebRequestResult& result) {
    Debug::LogError("OnWebRequestCatchError " + result.error.value_or("") + " " + result.text.value_or("") +
                    "\n" + RedactedUrl(result.url()));
    // Only a failed request with exactly this error leads to a reconnection; the others are just
    // logged.
    if (result.success || result.error.value_or("") != "NotAuthorized") return;
    // The account by its address: the only text of it that may reach a log.
    const auto wallet = CurrentAccount()->CurrentAccount();
    Debug::Log(Engine::Format("OnWebRequestCatchError NotAuthorized account: {0}",
                              wallet ? wallet->Address() : std::string()));
    // A refusal during a running sign-in or reconnection starts nothing, as that run already deals
    // with the tokens. The new run is detached, so this method returns without waiting for it.
    if (!_tryAuthorizeCTS && !_tryReconectCTS) ReconnectNotAuthorizedAsync().Forget();
}

void NetworkSession::CancelAwaitedOperations() {
    Debug::Log("NetworkManager CancelAwaitedOperations");
    for (auto* field : {&_tryReconectCTS, &_tryAuthorizeCTS}) {
        // The field is emptied before Cancel, so code that runs because of the cancellation
        // already finds no running mark and may start anew. The local pointer keeps the source
        // alive through the call, and an empty field is skipped.
        if (auto source = std::exchange(*field, nullptr)) source->Cancel();
    }
}

}  // namespace Meta::NetworkManager
