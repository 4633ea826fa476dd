#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Event.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::Flow {
class BaseFlow;
}
namespace Network::Ethereum {
class EthereumAccount;
}

namespace Meta::AccountManager {

// The account service (App::AccountManager()). The account subsystem builds it out; the members here
// are what the server connection uses. Main thread.
class AccountManager {
public:
    static constexpr const char* ConnectionErrorPopupId = "ConnectionErrorPopup";

    virtual ~AccountManager() = default;

    bool IsInternetErrorShown() const { return _isInternetErrorShown; }
    // Raised with true when the network-error popup is shown, false when it is hidden.
    Engine::Event<bool> OnInternetErrorShown;

    // Sets IsInternetErrorShown, raises OnInternetErrorShown(true) and shows the message popup
    // "ConnectionErrorPopup" with `key` as its localization term (no close callback, no action text)
    // through App::UIManager(). Throws what the screen manager throws (no screen manager, no such screen).
    virtual void ShowNetworkErrorPopup(const std::string& key);
    // When shown: clears the flag, hides "ConnectionErrorPopup" and raises OnInternetErrorShown(false).
    virtual void HideNetworkErrorPopup();
    // Whether the installed version is still allowed by the server's minimum version (false: the update
    // popup is up). Ends early, with OperationCanceledException, when token is cancelled. The account
    // subsystem's version check overrides this; until then every version is allowed.
    virtual Tasks::Task<bool> CheckAppMinVersionAsync(Tasks::CancellationToken token);

    // ---- the login flow (main thread) ----
    // Raised by a CompleteLoginFlow that is not silent.
    Engine::Event<> OnLoginCompleted;
    // Raised by RequestLoginRestart.
    Engine::Event<> OnLoginRestartRequested;
    // Between StartLoginFlow and CompleteLoginFlow.
    bool IsLoginFlowRunning() const { return _isLoginFlowRunning; }
    // A login flow that still runs is reported ("AccountManager StartLoginFlow but it's not stopped") and
    // completed first (not silently). Then fires "login_started" and "login_step" = "login started",
    // forgets the login flags and the temporary sign-in data, and runs the account module configuration's
    // login flow with the app-lifetime token; without a flow definition the login waits for
    // CompleteLoginFlow.
    virtual void StartLoginFlow();
    // Nothing without a running login flow. Otherwise sends LoginCompletedMessage on the bus, fires
    // "login_completed" and "login_step" = "start screen completed", stops and drops the flow and, unless
    // silent, raises OnLoginCompleted.
    virtual void CompleteLoginFlow(bool silent);
    // Raises OnLoginRestartRequested.
    void RequestLoginRestart() { OnLoginRestartRequested.Invoke(); }

    // ---- what the session uses ----
    // The unlocked wallet account; nullptr until unlocked.
    std::shared_ptr<const Network::Ethereum::EthereumAccount> CurrentAccount() const {
        return _currentAccount;
    }
    void SetAccount(std::shared_ptr<const Network::Ethereum::EthereumAccount> account) {
        _currentAccount = std::move(account);
    }
    bool IsPinForgotten() const { return _isPinForgotten; }
    void SetIsPinForgotten(bool value) { _isPinForgotten = value; }
    // Set when the signed-in wallet is not the saved one.
    bool IsIncorrectWallet() const { return _isIncorrectWallet; }
    void SetIsIncorrectWallet(bool value) { _isIncorrectWallet = value; }
    // The PIN that unlocks the stored wallet secret of guest, external-wallet and login-method accounts
    // (a setting; never logged).
    const std::string& GuestAccountPin() const { return _guestAccountPin; }
    void SetGuestAccountPin(std::string pin) { _guestAccountPin = std::move(pin); }
    // The temporary data of the account flow. This base holds none: no PIN, nothing to decrypt; the
    // account subsystem overrides them.
    // The PIN held from the current account flow, if any.
    virtual std::optional<std::string> TempPin() const { return std::nullopt; }
    // Decrypts the stored (or held) wallet secret with the PIN and on success makes it CurrentAccount.
    virtual bool TryDecryptTempAccount(const std::string& pin) { return false; }
    // Forgets the held PIN (when clearPin), words, key, external wallet and login method.
    virtual void ClearTempData(bool clearPin) {}

private:
    bool _isInternetErrorShown = false;
    bool _isPinForgotten = false;
    bool _isIncorrectWallet = false;
    std::shared_ptr<const Network::Ethereum::EthereumAccount> _currentAccount;
    std::string _guestAccountPin = "9426";
    bool _isLoginFlowRunning = false;
    std::shared_ptr<Core::Flow::BaseFlow> _loginFlow;
};

}  // namespace Meta::AccountManager
