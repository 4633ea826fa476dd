#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Meta/AccountManager/AuthenticateData.h"
#include "Meta/AccountManager/LoginMethod.h"
#include "Meta/AccountManager/PinCipher.h"
#include "Meta/NetworkManager/WebRequestResult.h"
#include "Services/Analytics/AnalyticEvent.h"
#include "Services/Wallets/WalletService.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::Flow {
class BaseFlow;
}
namespace Core::UI {
class IScreenOperations;
}
namespace Network::Ethereum {
class EthereumAccount;
}

namespace Meta::AccountManager {

class IAccountManagerEnvironment;

// The account core (App::AccountManager()): the login flow, the temporary login data of the running
// flow, the unlocked wallet account, the connection error popup and the return to the login. One per
// entry into the app's login state. Main thread; no log line holds a PIN, a word, a key or a token.
class AccountManager {
public:
    static constexpr const char* ConnectionErrorPopupId = "ConnectionErrorPopup";
    static constexpr std::array<int, 5> SupportedWordsCount = {12, 15, 18, 21, 24};
    static constexpr int DefaultWordsCount = 12;
    static constexpr std::int32_t PinDigitsCount = 4;
    static constexpr char WordsSeparator = ' ';
    static constexpr const char* SeedPassword = "";
    static constexpr const char* ClientConnectionError = "account/no_internet_connection";
    static constexpr const char* ServerConnectionError = "account/no_connection_to_server";
    static constexpr const char* MinVersionKey = "androidmin";

    // The app's: AppAccountManagerEnvironment and App::ScreenOperations(). Throws std::invalid_argument
    // without either.
    AccountManager(std::shared_ptr<IAccountManagerEnvironment> environment,
                   std::shared_ptr<Core::UI::IScreenOperations> screens);
    virtual ~AccountManager();
    AccountManager(const AccountManager&) = delete;
    AccountManager& operator=(const AccountManager&) = delete;

    bool IsInternetErrorShown() const { return _isInternetErrorShown; }
    // Raised with true when the network-error popup is shown, false when it is hidden.
    Engine::Event<bool> OnInternetErrorShown;

    // Sets IsInternetErrorShown, raises OnInternetErrorShown(true) and shows the message popup
    // "ConnectionErrorPopup" with `key` as its localization term (no close callback, no action text)
    // through App::UIManager(). Throws what the screen manager throws (no screen manager, no such screen).
    virtual void ShowNetworkErrorPopup(const std::string& key);
    // When shown: clears the flag, hides "ConnectionErrorPopup" and raises OnInternetErrorShown(false).
    virtual void HideNetworkErrorPopup();
    // Whether this app version is allowed by the server's minimum ("androidmin"; false: the update popup
    // is up). A failed query shows the connection error popup (at most once per check) and is asked again
    // after a pause that doubles from 0.5 s up to 8 s, without end. A successful answer leaves that popup
    // to the caller. An answer that is no version number is logged as an error and allows the app.
    // OperationCanceledException once token is cancelled.
    virtual Tasks::Task<bool> CheckAppMinVersionAsync(Tasks::CancellationToken token);
    // The localization key for a failed HTTPS request: a connection error, or a status of 500 and above,
    // is the server's fault; a lower status is the client's.
    static std::string GetErrorMessage(const NetworkManager::WebRequestResult& response);
    // Whether app is at least min, comparing the dotted numbers part by part (missing parts count 0);
    // nullopt when either is no such number.
    static std::optional<bool> IsVersionAllowed(const std::string& min, const std::string& app);

    // ---- the login flow ----
    // Raised by a CompleteLoginFlow that is not silent.
    Engine::Event<> OnLoginCompleted;
    // Raised by RequestLoginRestart and at the end of ReturnToLogin.
    Engine::Event<> OnLoginRestartRequested;
    // Between StartLoginFlow and CompleteLoginFlow.
    bool IsLoginFlowRunning() const { return _isLoginFlowRunning; }
    // A login flow that still runs is reported ("AccountManager StartLoginFlow but it's not stopped") and
    // completed first (not silently). Then fires "login_started" and "login_step" = "login started",
    // forgets the login flags, the temporary data and CurrentAccount, and runs the login flow; without a
    // flow to run the login waits for CompleteLoginFlow.
    virtual void StartLoginFlow();
    // Nothing without a running login flow. Otherwise sends LoginCompletedMessage on the bus, fires
    // "login_completed" (language, system) and "login_step" = "start screen completed", stops and drops
    // the flow and, unless silent, raises OnLoginCompleted.
    virtual void CompleteLoginFlow(bool silent);
    // Raises OnLoginRestartRequested.
    void RequestLoginRestart() { OnLoginRestartRequested.Invoke(); }
    // A state of the login flow failed (to enter, or in its loading sequence): logged, the login error
    // popup is shown over what is left on the screen and, after a pause, the login restarts
    // (OnLoginRestartRequested). The pause is LoginFailureRestartPause after the first failure and
    // doubles with each failure that follows without a completed login in between, up to
    // LastLoginFailureRestartPause. The popup's button restarts at once (RetryFailedLogin). The
    // popup's own failure is logged and the restart still follows. A failure that came with a store
    // blocked by another process (Engine::StoreInUse) is no fault of the login: the app tells of the busy
    // store instead of this popup, and the login restarts after LoginFailureRestartPause each time.
    void OnLoginFlowFailed(const std::string& state);
    // The restart that a failure is waiting for, at once; nothing when none waits.
    void RetryFailedLogin();
    static constexpr std::chrono::milliseconds LoginFailureRestartPause{1000};
    static constexpr std::chrono::milliseconds LastLoginFailureRestartPause{30000};
    // The pause before the restart after `failures` failures in a row (1: the first).
    static std::chrono::milliseconds LoginFailureRestartPauseAfter(int failures);
    // Failures since the last completed login; 0 after CompleteLoginFlow(false).
    int LoginFailuresInARow() const { return _loginFailuresInARow; }
    // The analytics of the login screens, through the environment.
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters);
    // The running login flow; nullptr when none runs or it had no definition.
    const std::shared_ptr<Core::Flow::BaseFlow>& LoginFlow() const { return _loginFlow; }

    // Signs out everywhere, deletes the account on the server when asked, forgets the saved account and
    // restarts the login (OnLoginRestartRequested). Every step is tried in order; a failing one is logged
    // ("AccountManager ReturnToLogin {step} failed: {message}") and the next still runs, so that the
    // loading overlay is always hidden and the login always restarts. Never fails.
    Tasks::Task<void> ReturnToLogin(bool deleteAccount);
    // The wallet of the account is banned: logged "Wallet is banned", the wallet-banned popup, and the
    // return to the login (started, not awaited).
    void ProcessOnWalletBanned();
    // Standard info popup for a wallet that could not be imported.
    void ShowImportAccountError();

    // ---- the temporary data of the running flow ----
    const AuthenticateData& TempData() const { return _authenticateTemp; }
    const std::string& TempAddress() const { return _authenticateTemp.Address(); }
    const std::vector<std::string>& TempWords() const { return _authenticateTemp.Words(); }
    // The PIN held from the current account flow, if any.
    virtual std::optional<std::string> TempPin() const;
    Services::Wallets::WalletService TempService() const { return _authenticateTemp.Service(); }
    Meta::AccountManager::LoginMethod TempLoginMethod() const { return _authenticateTemp.LoginMethod(); }
    void SetTempWords(std::vector<std::string> words) { _authenticateTemp.SetWords(std::move(words)); }
    void SetTempPrivateKey(std::string key) { _authenticateTemp.SetPrivateKey(std::move(key)); }
    void SetTempPin(std::string pin) { _authenticateTemp.SetPin(std::move(pin)); }
    void SetTempSideWallet(Services::Wallets::WalletService service, std::string address) {
        _authenticateTemp.SetSideWallet(service, std::move(address));
    }
    void SetTempLoginMethod(Meta::AccountManager::LoginMethod loginMethod, std::string address,
                            std::string accessToken, std::string refreshToken);
    // Forgets the PIN (only when clearPin), then the words, the key, the external wallet and the login
    // method.
    virtual void ClearTempData(bool clearPin);

    static bool IsValidPrivateKey(const std::string& privateKey);
    // The words joined by single spaces are a BIP-39 phrase with a valid checksum.
    static bool IsValidChecksum(const std::vector<std::string>& words);
    // A new random 12-word phrase of the English list.
    static std::vector<std::string> GenerateWords();

    // Decrypts the saved secrets with the PIN (or, while nothing is saved, the temporary words and key
    // encrypted with it) and on success makes the account CurrentAccount. Saved secrets in the legacy
    // format that opened are written back in the current one.
    virtual bool TryDecryptTempAccount(const std::string& pin);
    // The same with the PIN stretching on a worker thread; every other step, the saves and the account
    // included, runs on the main thread, where the task ends. The manager must outlive the task. Once the
    // token is cancelled (the player left the PIN's screen) the check ends with false when its stretching
    // does and changes nothing: no account, no save.
    virtual Tasks::Task<bool> TryDecryptTempAccountAsync(std::string pin, Tasks::CancellationToken token);
    bool TryDecryptWordsFromPin(const std::string& pin, std::string& decryptedWords) const;
    bool TryDecryptPrivateKeyFromPin(const std::string& pin, std::string& decryptedKey) const;

    // Turns the temporary data into the saved account: an external wallet or a login method saves no
    // secret (empty encrypted words and key) and its address (and the tokens of a login method); words
    // or a key are saved encrypted under the temporary PIN with the account's address. account may be
    // null for the first kind.
    void StoreAccountTempDataInPrefs(
        const std::shared_ptr<const Network::Ethereum::EthereumAccount>& account);
    // The same with the PIN stretching on a worker thread; nothing is saved before the secrets are
    // encrypted, then everything is saved at once on the main thread.
    Tasks::Task<void> StoreAccountTempDataInPrefsAsync(
        std::shared_ptr<const Network::Ethereum::EthereumAccount> account);
    // A device-id account under the guest PIN: saved without any secret, address or token (the device
    // sign-in fills them), then the temporary data is cleared with its PIN.
    void CreateGuestAccount();
    // Moves this (guest) progress to the wallet of the temporary data and signs in with it. False after
    // the import error popup when the wallet cannot be made or the authorisation fails; false without a
    // popup of its own when the server refuses the transfer.
    Tasks::Task<bool> TransferProgressToNewWalletAsync();

    // ---- what the session uses ----
    // The unlocked wallet account; nullptr until unlocked.
    std::shared_ptr<const Network::Ethereum::EthereumAccount> CurrentAccount() const {
        return _currentAccount;
    }
    // Logs "AccountManager SetAccount {address}".
    void SetAccount(std::shared_ptr<const Network::Ethereum::EthereumAccount> account);
    bool IsPinForgotten() const { return _isPinForgotten; }
    void SetIsPinForgotten(bool value) { _isPinForgotten = value; }
    // Set when the signed-in wallet is not the saved one.
    bool IsIncorrectWallet() const { return _isIncorrectWallet; }
    void SetIsIncorrectWallet(bool value) { _isIncorrectWallet = value; }
    // The PIN of accounts without stored wallet secrets (guest, device id, social sign-in, external
    // wallet); a setting, never logged.
    const std::string& GuestAccountPin() const { return _guestAccountPin; }
    void SetGuestAccountPin(std::string pin) { _guestAccountPin = std::move(pin); }
    // The stretching cost of the secrets this manager encrypts (lower it only in tests).
    void SetPinCipherIterations(std::uint32_t iterations) { _pinIterations = iterations; }

private:
    Tasks::Task<bool> UnlockTempAccount(std::string pin, KeyStretching where, Tasks::CancellationToken token);
    Tasks::Task<void> StoreTempData(std::shared_ptr<const Network::Ethereum::EthereumAccount> account,
                                    KeyStretching where);
    Tasks::Task<void> RestartLoginAfterFailure(std::chrono::milliseconds pause, int restart);

    std::shared_ptr<IAccountManagerEnvironment> _environment;
    std::shared_ptr<Core::UI::IScreenOperations> _screens;
    bool _isInternetErrorShown = false;
    bool _isPinForgotten = false;
    bool _isIncorrectWallet = false;
    std::shared_ptr<const Network::Ethereum::EthereumAccount> _currentAccount;
    std::string _guestAccountPin = "9426";
    bool _isLoginFlowRunning = false;
    std::shared_ptr<Core::Flow::BaseFlow> _loginFlow;
    Engine::Subscription _loginFlowFailure;
    int _loginFailuresInARow = 0;
    // Reports of a full storage seen by the last failure: a failure after a new one has its own message.
    std::uint64_t _storageFullReportsSeen = 0;
    // The same for reports of a store blocked by another process.
    std::uint64_t _storeInUseReportsSeen = 0;
    // The number of the restart a failure waits for; a restart that went ahead changes it, so that
    // the wait of an earlier failure restarts nothing.
    int _pendingRestart = 0;
    int _nextRestart = 0;
    // Cancelled when the manager goes, so that a pending restart never reaches a gone manager.
    Tasks::CancellationTokenSource _lifetime;
    AuthenticateData _authenticateTemp;
    std::uint32_t _pinIterations = PinCipher::ProductionIterations;
};

}  // namespace Meta::AccountManager
