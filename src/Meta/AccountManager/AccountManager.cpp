/*
 * Runs the sign-in and keeps the account it yields: it checks the minimum app version, starts and
 * restarts the login flow, unlocks or stores the encrypted secrets and signs the player out.
 * Secrets being entered sit in _authenticateTemp; StoreTempData carries them to
 * AccountPrefsManager, and UnlockTempAccount reads both sides to set _currentAccount. A failed
 * flow schedules a restart, and its id in _pendingRestart settles whether the retry button or the
 * timer starts it. The blocking and the worker forms of the PIN work share one coroutine each, so
 * a rule changed there holds for both.
 */
#include "Meta/AccountManager/AccountManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/StorageFull.h"
#include "Engine/StoreInUse.h"
#include "Meta/AccountManager/AESEncryption.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/IAccountManagerEnvironment.h"
#include "Network/Ethereum/Bip39.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Network/Ethereum/HdWallet.h"
#include "Tasks/Cancellation.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager {

namespace {

using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;

constexpr std::chrono::milliseconds FirstMinVersionPause{500};
constexpr std::chrono::milliseconds LastMinVersionPause{8000};

// Splits at the dots into numbers: "1.20.3" gives {1, 20, 3}. One bad part voids the whole text,
// so "", "1.", "1..2" and "1.2b" give nullopt.
std::optional<std::vector<long long>> ParseVersion(const std::string& text) {
    std::vector<long long> parts;
    std::size_t start = 0;
    while (true) {
        // After the last dot find returns npos, which min turns into the end of the text.
        const std::size_t end = std::min(text.find('.', start), text.size());
        long long value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        const auto [ptr, error] = std::from_chars(first, last, value);
        // from_chars stops at the first non-digit without an error, so ptr != last is what catches
        // "2b"; error catches a number too large for long long.
        if (first == last || error != std::errc() || ptr != last || value < 0) return std::nullopt;
        parts.push_back(value);
        if (end == text.size()) break;
        start = end + 1;
    }
    return parts;
}

// The enumeration's member name, as log lines write it.
std::string ServiceName(Services::Wallets::WalletService service) {
    using Services::Wallets::WalletService;
    constexpr std::pair<WalletService, const char*> names[] = {
        {WalletService::None, "None"},
        {WalletService::Metamask, "Metamask"},
        {WalletService::WalletConnect, "WalletConnect"},
        {WalletService::TrustWallet, "TrustWallet"},
        {WalletService::Bybit, "Bybit"},
        {WalletService::OKX, "OKX"},
        {WalletService::GateIO, "GateIO"},
        {WalletService::Binance, "Binance"}};
    for (const auto& [value, name] : names)
        if (value == service) return name;
    // A service without a row above is logged as its number, so a new one needs a row to appear by
    // name.
    return std::to_string(static_cast<int>(service));
}

}  // namespace

AccountManager::AccountManager(std::shared_ptr<IAccountManagerEnvironment> environment,
                               std::shared_ptr<Core::UI::IScreenOperations> screens)
    : _environment(std::move(environment)), _screens(std::move(screens)) {
    // Tests the members, because the parameters have been moved from by now.
    if (!_environment) throw std::invalid_argument("AccountManager needs an environment");
    if (!_screens) throw std::invalid_argument("AccountManager needs the screen operations");
}

AccountManager::~AccountManager() {
    // Restart timers and the retry button hold tokens of this source; cancelling tells them that
    // the manager may no longer be touched.
    _lifetime.Cancel();
}

void AccountManager::FireEvent(Services::Analytics::AnalyticEventId eventId,
                               const Services::Analytics::AnalyticParameters& parameters) {
    _screens->FireEvent(eventId, parameters);
}

void AccountManager::ShowNetworkErrorPopup(const std::string& key) {
    // HideNetworkErrorPopup does nothing while this flag is false, so it has to be set whenever
    // the popup goes up.
    _isInternetErrorShown = true;
    OnInternetErrorShown.Invoke(true);
    auto ui = Core::App::RequireUIManager();
    using ::UI::UIElements::Popups::MessagePopupView;
    using ::UI::UIElements::Popups::MessagePopupViewModel;
    ui->ViewShow<MessagePopupView, MessagePopupViewModel>(
        ConnectionErrorPopupId, std::make_shared<MessagePopupViewModel>(key, nullptr, "", false, false));
}

void AccountManager::HideNetworkErrorPopup() {
    // Repeated calls end here, so listeners are not told false when no popup was recorded as
    // shown.
    if (!_isInternetErrorShown) return;
    _isInternetErrorShown = false;
    // Without a UI manager there is nothing to close, but the listeners below still hear that the
    // error is over.
    if (auto ui = Core::App::UIManager())
        ui->ViewHide<::UI::UIElements::Popups::MessagePopupView>(ConnectionErrorPopupId);
    OnInternetErrorShown.Invoke(false);
}

// A failed connection gives the server message whatever the code is; otherwise the code decides,
// so 404 gives ClientConnectionError and 503 ServerConnectionError.
std::string AccountManager::GetErrorMessage(const NetworkManager::WebRequestResult& response) {
    if (response.result() == Engine::Net::WebRequestState::ConnectionError) return ServerConnectionError;
    return response.responseCode < 500 ? ClientConnectionError : ServerConnectionError;
}

// Compares part by part as numbers, so 1.9 is below 1.10. nullopt means that one of the texts is
// no version, which the caller has to tell apart from a refusal.
std::optional<bool> AccountManager::IsVersionAllowed(const std::string& min, const std::string& app) {
    auto minParts = ParseVersion(min);
    auto appParts = ParseVersion(app);
    if (!minParts || !appParts) return std::nullopt;
    const std::size_t size = std::max(minParts->size(), appParts->size());
    // Missing parts count as zero. Without this a shorter vector sorts first, and a minimum of
    // 1.2.0 would refuse app 1.2.
    minParts->resize(size, 0);
    appParts->resize(size, 0);
    return *minParts <= *appParts;
}

// Repeats failed requests without a limit until one succeeds or the token is cancelled, so false
// means the app is too old and not that the network is down.
Tasks::Task<bool> AccountManager::CheckAppMinVersionAsync(Tasks::CancellationToken token) {
    int attempt = 1;
    bool popupShown = false;
    auto pause = FirstMinVersionPause;
    while (true) {
        token.ThrowIfCancellationRequested();
        Engine::Debug::Log(Engine::Format("Trying to get min version. Attempt #{0}", attempt));
        auto result = co_await _environment->GetAppMinVersion(MinVersionKey);
        ++attempt;
        if (result.success) {
            // A successful answer without text becomes "", which is no version and takes the
            // branch below.
            const std::string min = result.text.value_or("");
            const std::string app = _environment->AppVersion();
            const auto allowed = IsVersionAllowed(min, app);
            if (!allowed) {
                Engine::Debug::LogError(Engine::Format(
                    "AccountManager min version answer is no version: \"{0}\" (app {1})", min, app));
                // An unreadable answer counts as allowed, so a mistyped value on the server locks
                // nobody out.
                co_return true;
            }
            Engine::Debug::Log(
                Engine::Format("Version min: {0}, current: {1}, isAllowed: {2}", min, app, *allowed));
            if (!*allowed) {
                HideNetworkErrorPopup();
                _environment->ShowUpdateAppPopup();
            }
            co_return *allowed;
        }
        // At most one popup per call, and none on top of one that is already up.
        if (!popupShown && !_isInternetErrorShown) {
            popupShown = true;
            ShowNetworkErrorPopup(GetErrorMessage(result));
        }
        // Set even when the popup up was not this call's: if that one is closed between attempts,
        // the loop does not open another.
        popupShown = true;
        token.ThrowIfCancellationRequested();
        co_await _environment->Wait(pause, token);
        // The waits are 500, 1000, 2000, 4000 and 8000 ms, then 8000 ms for each later attempt.
        pause = std::min(pause * 2, LastMinVersionPause);
    }
}

void AccountManager::StartLoginFlow() {
    if (_isLoginFlowRunning) {
        Engine::Debug::LogError("AccountManager StartLoginFlow but it's not stopped");
        // Ends the old login as a full completion, not a silent one: OnLoginCompleted fires and
        // the failure count returns to 0 before the new start.
        CompleteLoginFlow(false);
    }
    _screens->FireEvent(AnalyticEventId::LoginStarted, {});
    _screens->FireEvent(AnalyticEventId::LoginStep,
                        {{AnaliticParameterId::LoginStep, std::string("login started")}});
    // A restart that a failure was waiting for is this one (or made moot by it).
    _pendingRestart = 0;
    _isPinForgotten = false;
    _isIncorrectWallet = false;
    _isInternetErrorShown = false;
    _authenticateTemp = AuthenticateData();
    _currentAccount = nullptr;
    // Set before Run(), because CompleteLoginFlow ignores calls while it is false and the flow may
    // complete while it is being run.
    _isLoginFlowRunning = true;
    _loginFlow = _environment->BuildLoginFlow();
    // Without a flow the login still counts as running; CompleteLoginFlow copes with an empty
    // _loginFlow.
    if (!_loginFlow) return;
    // Subscribed before the flow runs: the intro can fail while it is entered.
    _loginFlowFailure = _loginFlow->OnStateEnterFailed.Subscribe(
        [this](const std::string& state) { OnLoginFlowFailed(state); });
    // The local copy keeps the flow alive through Run(): a completion in the middle of it empties
    // the member.
    auto flow = _loginFlow;
    flow->Run();
}

// Doubles the base pause for each failure after the first: one failure gives the base, two give
// twice, three give four times, up to the last pause. The loop stops at that cap, so a large count
// cannot overflow the value.
std::chrono::milliseconds AccountManager::LoginFailureRestartPauseAfter(int failures) {
    auto pause = LoginFailureRestartPause;
    for (int i = 1; i < failures && pause < LastLoginFailureRestartPause; ++i) pause *= 2;
    return std::min(pause, LastLoginFailureRestartPause);
}

void AccountManager::OnLoginFlowFailed(const std::string& state) {
    // The count is compared with the one seen at the last failure; a difference means that a store
    // was reported busy since then, and this failure is put down to it.
    const auto storeInUse = Engine::StoreInUse::BusyReports();
    const bool failedForABusyStore = storeInUse != _storeInUseReportsSeen;
    _storeInUseReportsSeen = storeInUse;
    if (failedForABusyStore) {
        // The app shows why the sign-in waits; it tries again by itself until the store is free.
        Engine::Debug::LogWarning("AccountManager the login flow stopped in " + state +
                                  " on a store in use by another program, restarting the login");
    } else {
        Engine::Debug::LogError("AccountManager the login flow failed in " + state +
                                ", restarting the login");
    }
    // The counter rises only in the second branch, so waiting for a busy store keeps the short
    // pause and does not lengthen later ones.
    const auto pause = failedForABusyStore ? LoginFailureRestartPause
                                           : LoginFailureRestartPauseAfter(++_loginFailuresInARow);
    // Each failure takes a new id. The timer of an older failure then finds a different one in
    // _pendingRestart and gives up; 0 means that no restart is waiting.
    const int restart = _pendingRestart = ++_nextRestart;
    const Tasks::CancellationToken lifetime = _lifetime.Token();
    // A write that found no space has shown the storage-full message: the login's own would only hide it.
    const auto storageFull = Engine::StorageFull::Reports();
    const bool failedForSpace = storageFull != _storageFullReportsSeen;
    _storageFullReportsSeen = storageFull;
    // A popup that throws must not keep the restart below from being scheduled.
    try {
        // The button retries at once; a manager that is gone by then is left alone.
        if (!failedForSpace && !failedForABusyStore)
            _environment->ShowLoginFailedPopup([this, lifetime] {
                if (!lifetime.IsCancellationRequested()) RetryFailedLogin();
            });
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("AccountManager the login error popup failed: ") + error.what());
    }
    RestartLoginAfterFailure(pause, restart).Forget();
}

void AccountManager::RetryFailedLogin() {
    // A second press, or a press after the timer has fired, finds 0 and does nothing.
    if (_pendingRestart == 0) return;
    // Cleared before the restart is requested, so the timer still running no longer matches its id
    // and cannot start a second login.
    _pendingRestart = 0;
    RequestLoginRestart();
}

Tasks::Task<void> AccountManager::RestartLoginAfterFailure(std::chrono::milliseconds pause, int restart) {
    // The wait may outlast the manager, so what it needs is copied into the coroutine's frame
    // first.
    auto environment = _environment;
    const Tasks::CancellationToken lifetime = _lifetime.Token();
    try {
        co_await environment->Wait(pause, lifetime);
    } catch (const Tasks::OperationCanceledException&) {
        co_return;  // the manager is gone
    }
    // The order matters: _pendingRestart is a member and may be read only once the token shows
    // that the manager still exists.
    if (lifetime.IsCancellationRequested() || _pendingRestart != restart) co_return;  // retried already
    _pendingRestart = 0;
    RequestLoginRestart();
}

void AccountManager::CompleteLoginFlow(bool silent) {
    if (!_isLoginFlowRunning) return;
    // Cleared first, so a nested call from the message or the events below returns at once and
    // nothing is reported twice.
    _isLoginFlowRunning = false;
    _environment->SendLoginCompletedMessage();
    _screens->FireEvent(AnalyticEventId::LoginCompleted,
                        {{AnaliticParameterId::Language, AccountPrefsManager::PreferredLanguage()},
                         {AnaliticParameterId::System, _environment->OperatingSystem()}});
    _screens->FireEvent(AnalyticEventId::LoginStep,
                        {{AnaliticParameterId::LoginStep, std::string("start screen completed")}});
    // Unsubscribed before Stop(), so a failure raised while the flow is stopping schedules no
    // restart.
    _loginFlowFailure.Unsubscribe();
    // Moving the flow out leaves the member empty before Stop() runs.
    if (auto flow = std::move(_loginFlow)) flow->Stop();
    // A silent end is not counted as a success: the failure count stays, so the pauses go on
    // growing, and listeners of OnLoginCompleted hear nothing.
    if (!silent) {
        _loginFailuresInARow = 0;
        OnLoginCompleted.Invoke();
    }
}

// Signs out step by step: first the awaited steps, one after another, then the local clean-up.
// Each step has its own try block, so a std::exception from one is logged under its name and the
// rest still run.
Tasks::Task<void> AccountManager::ReturnToLogin(bool deleteAccount) {
    Engine::Debug::Log("AccountManager ReturnToLogin");
    // Keeps the manager while the steps run (the login state may renew App::AccountManager meanwhile).
    auto environment = _environment;
    auto screens = _screens;
    const auto failed = [](const char* step, const std::exception& error) {
        Engine::Debug::LogError(
            Engine::Format("AccountManager ReturnToLogin {0} failed: {1}", step, error.what()));
    };
    const auto run = [&](const char* step, const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& error) {
            failed(step, error);
        }
    };
    Core::UI::IScreenOperations::LoadingHandle loading;
    run("ShowLoading", [&] {
        loading =
            screens->ShowLoading("loading", Core::UI::IScreenOperations::LoadingBackground::Transparent);
    });
    const auto token = Core::App::AppCancelationToken();
    using Step = std::pair<const char*, std::function<Tasks::Task<void>()>>;
    // These are functions, not started tasks: nothing runs until the loop below calls them in this
    // order. They capture locals by reference, which holds because the coroutine's frame outlives
    // the loop.
    std::vector<Step> steps = {
        {"LeaveRoom", [&] { return environment->LeaveRoomIfInRoom(); }},
        {"ResetPushToken", [&] { return environment->ResetPushTokenIfReady(); }},
        {"DisconnectWallet", [&] { return environment->DisconnectWallet(); }},
        {"Logout", [&] { return environment->LogoutLoginServices(token); }},
    };
    if (deleteAccount)
        steps.emplace_back("DeleteAccount", [&] { return environment->DeleteAccountOnServer(); });
    // Added last, so the socket closes after the account has been deleted on the server, when that
    // was asked for.
    steps.emplace_back("CloseSocket", [&] { return environment->CloseSocket(); });
    for (auto& [name, start] : steps) {
        try {
            co_await start();
        } catch (const std::exception& error) {
            failed(name, error);
        }
    }
    run("ForgetSharedConfigRoot", [&] { environment->ForgetSharedConfigRoot(); });
    run("RemovePlayerAvatar", [&] { environment->RemovePlayerAvatar(); });
    run("HideSettingsWindow", [&] { environment->HideSettingsWindow(); });
    // The exchange leaves loading empty, so the handle is given back once.
    run("HideLoading", [&] { screens->HideLoading(std::exchange(loading, nullptr)); });
    // Comes after the awaited steps, so the saved account data is still there while they run.
    run("RemoveCurrent", [] { AccountPrefsManager::RemoveCurrent(); });
    run("LeaveGameplay", [&] { environment->LeaveGameplay(); });
    run("HideVisibleScreens", [&] { environment->HideVisibleScreens(); });
    // Raised last, so a login started by a listener does not have its data removed by the steps
    // above.
    OnLoginRestartRequested.Invoke();
}

void AccountManager::ProcessOnWalletBanned() {
    Engine::Debug::Log("Wallet is banned");
    _screens->ShowInfoPopup("popup/wallet_banned_title", "popup/wallet_banned_text",
                            "popup/wallet_banned_yes", nullptr);
    // Starts at once without waiting for the popup to be closed; false leaves the account on the
    // server.
    ReturnToLogin(false).Forget();
}

void AccountManager::ShowImportAccountError() {
    _screens->ShowInfoPopup("popup/error_import_wallet_title", "popup/error_import_wallet_text",
                            "popup/error_import_wallet_yes", nullptr);
}

std::optional<std::string> AccountManager::TempPin() const {
    if (_authenticateTemp.Pin().empty()) return std::nullopt;
    return _authenticateTemp.Pin();
}

void AccountManager::SetTempLoginMethod(Meta::AccountManager::LoginMethod loginMethod, std::string address,
                                        std::string accessToken, std::string refreshToken) {
    _authenticateTemp.SetLoginMethod(loginMethod, std::move(address), std::move(accessToken),
                                     std::move(refreshToken));
}

// With clearPin false the PIN survives for a following step. The login method has to go with the
// secrets: one left behind would send the next StoreTempData down its branch without secrets.
void AccountManager::ClearTempData(bool clearPin) {
    if (clearPin) _authenticateTemp.ClearPin();
    _authenticateTemp.ClearWords();
    _authenticateTemp.ClearPrivateKey();
    _authenticateTemp.ClearSideWallet();
    _authenticateTemp.ClearLoginMethod();
}

bool AccountManager::IsValidPrivateKey(const std::string& privateKey) {
    AuthenticateData::WalletAccount account;
    // A key is valid when an account can be derived from it; the account itself is dropped.
    return AuthenticateData::TryGetAccountForPrivateKey(privateKey, account);
}

bool AccountManager::IsValidChecksum(const std::vector<std::string>& words) {
    std::string phrase;
    for (const auto& word : words) {
        if (!phrase.empty()) phrase += WordsSeparator;
        phrase += word;
    }
    return Network::Ethereum::Bip39::IsValidChecksum(phrase, Network::Ethereum::Bip39WordList::English());
}

std::vector<std::string> AccountManager::GenerateWords() {
    // The word list has to be the one IsValidChecksum uses, otherwise new phrases would fail that
    // check.
    return Network::Ethereum::Bip39::SplitWords(
        Network::Ethereum::Bip39::NewPhrase(DefaultWordsCount, Network::Ethereum::Bip39WordList::English()));
}

bool AccountManager::TryDecryptTempAccount(const std::string& pin) {
    // Inline stretching never suspends, so the task has ended here.
    return UnlockTempAccount(pin, KeyStretching::Inline, {}).Result();
}

Tasks::Task<bool> AccountManager::TryDecryptTempAccountAsync(std::string pin,
                                                             Tasks::CancellationToken token) {
    return UnlockTempAccount(std::move(pin), KeyStretching::OnWorker, std::move(token));
}

// Tests a PIN by decrypting with it, and sets _currentAccount when an account comes out. Saved
// texts are used where they exist; an empty slot is filled by encrypting the temporary secret with
// the same PIN, so a new account takes the same road as a saved one. False means a failed unlock
// or a cancelled token.
Tasks::Task<bool> AccountManager::UnlockTempAccount(std::string pin, KeyStretching where,
                                                    Tasks::CancellationToken token) {
    std::string words = AccountPrefsManager::EncryptedWords().value_or("");
    std::string key = AccountPrefsManager::EncryptedPrivateKey().value_or("");
    // Taken before the slots are filled: afterwards a text made here would look like a saved one.
    const bool saved = !words.empty() || !key.empty();
    if (words.empty()) {
        auto encrypting = AESEncryption::EncryptNotEmptyStringAsync(_authenticateTemp.WordsString(), pin,
                                                                    _pinIterations, where);
        words = co_await std::move(encrypting);
        // Checked after each await, because the token may be cancelled while the PIN is being
        // stretched.
        if (token.IsCancellationRequested()) co_return false;
    }
    if (key.empty()) {
        auto encrypting = AESEncryption::EncryptNotEmptyStringAsync(_authenticateTemp.PrivateKey(), pin,
                                                                    _pinIterations, where);
        key = co_await std::move(encrypting);
        if (token.IsCancellationRequested()) co_return false;
    }
    AuthenticateData::WalletAccount account;
    if (saved) {
        auto unlocking =
            AuthenticateData::DecryptAndUpgradeFromPinAsync(pin, words, key, _pinIterations, where);
        AuthenticateData::Unlocked unlocked = co_await std::move(unlocking);
        // A check whose screen was left sets and saves nothing when its stretching ends.
        if (token.IsCancellationRequested()) co_return false;
        account = std::move(unlocked.account);
        // A save that changed while the PIN was stretched keeps its own texts.
        if (account && AccountPrefsManager::EncryptedWords().value_or("") == words &&
            words != unlocked.encriptedWords)
            AccountPrefsManager::SetEncryptedWords(unlocked.encriptedWords);
        if (account && AccountPrefsManager::EncryptedPrivateKey().value_or("") == key &&
            key != unlocked.encriptedPrivateKey)
            AccountPrefsManager::SetEncryptedPrivateKey(unlocked.encriptedPrivateKey);
    } else {
        // Nothing was saved, so nothing is upgraded or written here; StoreTempData does the
        // saving.
        auto decrypting = AuthenticateData::DecryptAccountFromPinAsync(pin, words, key, where);
        account = co_await std::move(decrypting);
        if (token.IsCancellationRequested()) co_return false;
    }
    // A failed unlock leaves an account set earlier in place.
    if (account) SetAccount(account);
    co_return account != nullptr;
}

// Works on the saved text alone, with no regard to the temporary secrets, and does not change
// _currentAccount. A missing save is passed on as an empty text.
bool AccountManager::TryDecryptWordsFromPin(const std::string& pin, std::string& decryptedWords) const {
    return AuthenticateData::TryDecryptWordsFromPin(pin, AccountPrefsManager::EncryptedWords().value_or(""),
                                                    decryptedWords);
}

bool AccountManager::TryDecryptPrivateKeyFromPin(const std::string& pin, std::string& decryptedKey) const {
    return AuthenticateData::TryDecryptFromPin(pin, AccountPrefsManager::EncryptedPrivateKey().value_or(""),
                                               decryptedKey);
}

void AccountManager::SetAccount(std::shared_ptr<const Network::Ethereum::EthereumAccount> account) {
    // Logged before the move, which empties account. Null is accepted and clears the current
    // account.
    Engine::Debug::Log("AccountManager SetAccount " + (account ? account->Address() : std::string()));
    _currentAccount = std::move(account);
}

void AccountManager::StoreAccountTempDataInPrefs(
    const std::shared_ptr<const Network::Ethereum::EthereumAccount>& account) {
    // Result() relies on inline stretching having finished the task by now; a worker must not be
    // asked for here.
    StoreTempData(account, KeyStretching::Inline).Result();
}

Tasks::Task<void> AccountManager::StoreAccountTempDataInPrefsAsync(
    std::shared_ptr<const Network::Ethereum::EthereumAccount> account) {
    return StoreTempData(std::move(account), KeyStretching::OnWorker);
}

// Saves the temporary login. With a wallet service or a login method the secrets are stored empty
// and the address comes from the temporary data; otherwise words and key are encrypted with the
// temporary PIN and the address comes from account.
Tasks::Task<void> AccountManager::StoreTempData(
    std::shared_ptr<const Network::Ethereum::EthereumAccount> account, KeyStretching where) {
    Engine::Debug::Log("AccountManager StoreAccountDataInPrefs");
    const auto service = _authenticateTemp.Service();
    const auto loginMethod = _authenticateTemp.LoginMethod();
    const bool withoutSecret = service != Services::Wallets::WalletService::None ||
                               loginMethod != Meta::AccountManager::LoginMethod::None;
    std::string words;
    std::string key;
    if (!withoutSecret) {
        // PIN and key are copied before the first await, because the temporary data may be cleared
        // while a worker stretches the PIN.
        const std::string pin = _authenticateTemp.Pin();
        std::string plainKey = _authenticateTemp.PrivateKey();
        auto encryptingWords = AESEncryption::EncryptNotEmptyStringAsync(_authenticateTemp.WordsString(), pin,
                                                                         _pinIterations, where);
        words = co_await std::move(encryptingWords);
        auto encryptingKey =
            AESEncryption::EncryptNotEmptyStringAsync(std::move(plainKey), pin, _pinIterations, where);
        key = co_await std::move(encryptingKey);
    }
    // The writes begin after the last await, so an encryption that throws leaves the old save as
    // it was, and no suspension can split them.
    AccountPrefsManager::SetIsGuestAccount(false);
    AccountPrefsManager::SetWalletService(service);
    AccountPrefsManager::SetLoginMethod(loginMethod);
    if (withoutSecret) {
        // Overwrites the secrets of an earlier account, which UnlockTempAccount would otherwise
        // still find and decrypt.
        AccountPrefsManager::SetEncryptedWords(std::string());
        AccountPrefsManager::SetEncryptedPrivateKey(std::string());
        Engine::Debug::Log(Engine::Format("AccountManager Set LoginMethod: {0} Service: {1} Address: {2}",
                                          std::string(LoginMethodName(loginMethod)), ServiceName(service),
                                          _authenticateTemp.Address()));
        AccountPrefsManager::SetWalletAddress(_authenticateTemp.Address());
        // A wallet service without a login method leaves the saved tokens untouched.
        if (loginMethod != Meta::AccountManager::LoginMethod::None) {
            AccountPrefsManager::SetAccessToken(_authenticateTemp.AccessToken());
            AccountPrefsManager::SetRefreshToken(_authenticateTemp.RefreshToken());
        }
        co_return;
    }
    AccountPrefsManager::SetEncryptedWords(words);
    AccountPrefsManager::SetEncryptedPrivateKey(key);
    // A null account is stored with an empty address.
    const std::string address = account ? account->Address() : std::string();
    Engine::Debug::Log(Engine::Format("AccountManager Set Wallet {0} {1}", ServiceName(service), address));
    AccountPrefsManager::SetWalletAddress(address);
}

// A guest is a DeviceID login, so StoreTempData takes its branch without secrets and does not use
// the account passed to it.
void AccountManager::CreateGuestAccount() {
    SetTempLoginMethod(Meta::AccountManager::LoginMethod::DeviceID, "", "", "");
    SetTempPin(_guestAccountPin);
    StoreAccountTempDataInPrefs(_currentAccount);
    // Has to follow the store, which reads the temporary data; the inline form has finished with
    // it by now.
    ClearTempData(true);
}

// Moves the progress to the account in the temporary data: a wallet service comes first, then a
// valid phrase, then a private key. Nothing is saved until the transfer has succeeded, so a false
// result before that leaves the saved login as it was.
Tasks::Task<bool> AccountManager::TransferProgressToNewWalletAsync() {
    Engine::Debug::Log("AccountManager Start Transfer");
    std::shared_ptr<const Network::Ethereum::EthereumAccount> account;
    std::string address;
    const auto service = _authenticateTemp.Service();
    if (service != Services::Wallets::WalletService::None) {
        // A wallet service supplies an address only; account stays null from here on.
        address = _authenticateTemp.Address();
    } else if (!_authenticateTemp.Words().empty() &&
               AuthenticateData::IsValidWords(_authenticateTemp.WordsString())) {
        try {
            // The seed password, path and index 0 decide the address: changing one of them makes
            // the same phrase yield another account.
            account = std::make_shared<const Network::Ethereum::EthereumAccount>(
                Network::Ethereum::AccountFromPhrase(_authenticateTemp.WordsString(), SeedPassword,
                                                     Network::Ethereum::Bip39WordList::English(),
                                                     Network::Ethereum::DefaultDerivationPathTemplate, 0));
        } catch (const std::exception& error) {
            Engine::Debug::LogError(std::string("Wallet create catch exception ") + error.what() + "\n" +
                                    Engine::StackTrace());
            ShowImportAccountError();
            co_return false;
        }
        address = account->Address();
    } else {
        // Also reached when words are present but not valid; the private key is then the last
        // thing to try.
        if (!AuthenticateData::TryGetAccountForPrivateKey(_authenticateTemp.PrivateKey(), account) ||
            !account) {
            ShowImportAccountError();
            co_return false;
        }
        address = account->Address();
    }
    const bool transferred = co_await _environment->TransferProgressToNewAccount(service, account, address);
    Engine::Debug::Log(Engine::Format("AccountManager Transfer result: {0}", transferred));
    if (!transferred) co_return false;
    StoreAccountTempDataInPrefs(account);
    // Comes after the store, which may just have written tokens for a login method, and before the
    // new authorization.
    AccountPrefsManager::SetAccessToken(std::nullopt);
    AccountPrefsManager::SetRefreshToken(std::nullopt);
    // The same test as in StoreTempData, and the two have to agree: without a secret of its own
    // the account is authorized with the guest PIN, otherwise with the player's.
    const bool withoutSecret = service != Services::Wallets::WalletService::None ||
                               _authenticateTemp.LoginMethod() != Meta::AccountManager::LoginMethod::None;
    const bool authorized =
        co_await _environment->AuthorizeWithPin(withoutSecret ? _guestAccountPin : _authenticateTemp.Pin());
    // The new account is already saved at this point, so false here does not mean that the old one
    // is back.
    if (!authorized) {
        ShowImportAccountError();
        co_return false;
    }
    co_return true;
}

}  // namespace Meta::AccountManager
