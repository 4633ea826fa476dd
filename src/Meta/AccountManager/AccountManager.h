#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Network::Ethereum {
class EthereumAccount;
}

namespace Meta::AccountManager {

// What the network-error popup shows: a localization term (IsTextLocalized false) or final text.
class NetworkErrorPopupViewModel : public Core::UI::ViewModel::BaseViewModel<> {
public:
    NetworkErrorPopupViewModel(std::string text, bool isTextLocalized)
        : Text(std::move(text)), IsTextLocalized(isTextLocalized) {}
    std::string Text;
    bool IsTextLocalized;
};
// Stands in for the message popup of the UI framework until the account screens exist.
class NetworkErrorPopupView
    : public Core::UI::ViewModel::BaseView<NetworkErrorPopupView, NetworkErrorPopupViewModel> {
public:
    void Draw(const std::shared_ptr<NetworkErrorPopupViewModel>&) override {}
};

// The account service (App::AccountManager()). The account subsystem builds it out; the members here
// are what the server connection uses. Main thread.
class AccountManager {
public:
    static constexpr const char* ConnectionErrorPopupId = "ConnectionErrorPopup";

    virtual ~AccountManager() = default;

    bool IsInternetErrorShown() const { return _isInternetErrorShown; }
    // Raised with true when the network-error popup is shown, false when it is hidden.
    Engine::Event<bool> OnInternetErrorShown;

    // Sets IsInternetErrorShown, raises OnInternetErrorShown(true) and shows "ConnectionErrorPopup" with
    // `key` as its localization term through App::UIManager(). Throws what the screen manager throws
    // (no screen manager, no such screen).
    virtual void ShowNetworkErrorPopup(const std::string& key);
    // When shown: clears the flag, hides "ConnectionErrorPopup" and raises OnInternetErrorShown(false).
    virtual void HideNetworkErrorPopup();
    // Whether the installed version is still allowed by the server's minimum version (false: the update
    // popup is up). Ends early, with OperationCanceledException, when token is cancelled.
    virtual Tasks::Task<bool> CheckAppMinVersionAsync(Tasks::CancellationToken token) = 0;

    // ---- what the session uses ----
    // The unlocked wallet account; nullptr until unlocked.
    std::shared_ptr<const Network::Ethereum::EthereumAccount> CurrentAccount() const { return _currentAccount; }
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
};

}  // namespace Meta::AccountManager
