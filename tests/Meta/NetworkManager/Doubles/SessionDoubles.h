/*
 * Scripted neighbours of a network session: the socket link, the account service, PIN entry,
 * login, an external wallet and the no-internet popup. Tests choose the outcomes through public
 * fields and read the counters and lists afterwards. Several answers take a game frame, which lets
 * a test change the state while the session waits. FakeLink depends on stored state as well: it
 * looks up the saved access token, so a session must store a new token before it connects again.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/UI/AppScreenOperations.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/AppAccountManagerEnvironment.h"
#include "Meta/AccountManager/IPinEntry.h"
#include "Meta/Authentication/IAuthenticationManager.h"
#include "Meta/NetworkManager/NetworkSession.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Services/Wallets/IWalletManager.h"
#include "Support/AuthenticationManagerDoubleBase.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace HttpTest {

// The socket link: authorises the access token stored at the time of the connection when the server
// knows it; scripted network errors come first.
class FakeLink final : public Meta::NetworkManager::ISessionLink {
public:
    bool IsReady() const override { return ready; }
    Tasks::Task<Meta::NetworkManager::WebSocketCreateResult> CreateWebSocket() override {
        using Meta::NetworkManager::WebSocketCreateResult;
        // Read before the frame wait, so a token stored during that frame only counts for the next
        // connection.
        const std::string token = Meta::AccountManager::AccountPrefsManager::AccessToken().value_or("");
        tokensSent.push_back(token);
        co_await Tasks::NextFrame();
        // With networkErrors = 2 the first two tries fail and the third is decided by the token. A
        // network error leaves ready as it was.
        if (networkErrors > 0) {
            --networkErrors;
            co_return WebSocketCreateResult::NetworkError;
        }
        ready = acceptedTokens.count(token) > 0;
        co_return ready ? WebSocketCreateResult::Ok : WebSocketCreateResult::AuthorizeError;
    }
    // Completes without touching ready; only CreateWebSocket brings the link up.
    Tasks::Task<void> OpenSocketAsync() override { return Tasks::CompletedTask(); }
    Tasks::Task<void> CloseSocketAsync(bool) override {
        ++closes;
        ready = false;
        return Tasks::CompletedTask();
    }

    bool ready = false;
    int networkErrors = 0;
    int closes = 0;
    std::set<std::string> acceptedTokens;
    std::vector<std::string> tokensSent;
};

// The account service: the stored wallet secret unlocks with one PIN.
class FakeAccount final : public Meta::AccountManager::AccountManager {
public:
    FakeAccount()
        : AccountManager(std::make_shared<Meta::AccountManager::AppAccountManagerEnvironment>(),
                         std::make_shared<Core::UI::AppScreenOperations>()) {}
    void ShowNetworkErrorPopup(const std::string& key) override {
        shownPopups.push_back(key);
        // Tells whether a popup is up now, while shownPopups keeps the keys of all that were
        // shown.
        popupShown = true;
    }
    void HideNetworkErrorPopup() override {
        ++hides;
        popupShown = false;
    }
    Tasks::Task<bool> CheckAppMinVersionAsync(Tasks::CancellationToken) override {
        ++versionChecks;
        co_await Tasks::NextFrame();
        // Read after the frame, so a test can still change the answer while the check is running.
        co_return versionAllowed;
    }
    std::optional<std::string> TempPin() const override { return tempPin; }
    bool TryDecryptTempAccount(const std::string& pin) override {
        // Wrong PINs are recorded too, so the list gives the number of attempts and their order.
        decryptPins.push_back(pin);
        if (pin != unlockPin) return false;
        // Reached only with the right PIN; a wrong one leaves the current account as it is.
        SetAccount(stored);
        return true;
    }
    Tasks::Task<bool> TryDecryptTempAccountAsync(std::string pin, Tasks::CancellationToken) override {
        // Goes through the synchronous method, so both ways fill the same list. It waits for no
        // frame and ignores the token.
        co_return TryDecryptTempAccount(pin);
    }
    // Every call is counted, but the PIN is forgotten only when clearPin is set. The stored
    // account stays, so it can be unlocked again.
    void ClearTempData(bool clearPin) override {
        ++clears;
        if (clearPin) tempPin.reset();
    }

    std::shared_ptr<const Network::Ethereum::EthereumAccount> stored;
    std::string unlockPin;
    std::optional<std::string> tempPin;
    bool versionAllowed = true;
    bool popupShown = false;
    int hides = 0;
    int versionChecks = 0;
    int clears = 0;
    std::vector<std::string> shownPopups;
    std::vector<std::string> decryptPins;
};

// Holds the callback of an open PIN entry until the test calls Enter. A second ValidatePin
// replaces the callback of the first, and the cancellation token is ignored.
class FakePinEntry final : public Meta::AccountManager::IPinEntry {
public:
    void ValidatePin(std::function<void(std::optional<std::string>)> onComplete,
                     Tasks::CancellationToken) override {
        ++shown;
        pending = std::move(onComplete);
    }
    bool HideLoadingContainerIfVisible() override {
        // Without a load screen nothing is hidden, and false tells the caller so.
        if (!loadScreenVisible) return false;
        containerVisible = false;
        return true;
    }
    void ShowLoadingContainer() override { containerVisible = true; }
    void Enter(std::optional<std::string> pin) {
        // Taken out before it is called, so a callback that asks for the PIN again can store a new
        // one without losing it.
        auto complete = std::exchange(pending, nullptr);
        // A failed ASSERT returns from Enter, so an empty function is never called.
        ASSERT_TRUE(complete) << "no PIN entry is open";
        complete(std::move(pin));
    }

    int shown = 0;
    bool loadScreenVisible = true;
    bool containerVisible = true;
    std::function<void(std::optional<std::string>)> pending;
};

class FakeAuthentication final : public TestSupport::AuthenticationManagerDoubleBase {
public:
    void Dispose() override {}
    Tasks::Task<Meta::AccountManager::LoginResponse> Login(
        Meta::AccountManager::LoginMethod method) override {
        methods.push_back(method);
        co_await Tasks::NextFrame();
        // Read after the frame; unless a test sets response, the login fails.
        co_return response;
    }
    Meta::AccountManager::LoginResponse response = Meta::AccountManager::LoginResponse::Failure();
    std::vector<Meta::AccountManager::LoginMethod> methods;
};

// An external wallet that connects a few frames after Connect.
class FakeWallet final : public Services::Wallets::IWalletManager {
public:
    explicit FakeWallet(std::shared_ptr<const Network::Ethereum::EthereumAccount> key)
        : key(std::move(key)) {}
    void Dispose() override {}
    Tasks::Task<void> Initialize(Services::Wallets::WalletService service) override {
        initialized = service;
        return Tasks::CompletedTask();
    }
    // Time is counted in IsConnected polls, not in real frames. If Connect comes after two polls,
    // connectAtFrame is 5: polls three and four answer false and the fifth true.
    void Connect() override { connectAtFrame = frame + 3; }
    bool IsConnected() const override {
        // IsConnected is const in the interface, so the poll counter is raised through a
        // const_cast.
        ++const_cast<FakeWallet*>(this)->frame;
        // A connectAtFrame of -1 means Connect was not called, and no number of polls then
        // connects the wallet.
        return connectAtFrame >= 0 && frame >= connectAtFrame;
    }
    std::optional<std::string> Address() const override { return std::nullopt; }
    std::optional<Services::Wallets::WalletService> Service() const override { return initialized; }
    Tasks::Task<std::string> Sign(std::string message) override {
        co_return key->SignPersonalMessage(message);
    }

    std::shared_ptr<const Network::Ethereum::EthereumAccount> key;
    std::optional<Services::Wallets::WalletService> initialized;
    int frame = 0;
    int connectAtFrame = -1;
};

// Keeps the view models themselves, so a test can check that the popup hidden is the very one that
// was shown.
class PopupRecorder final : public Meta::NetworkManager::INoInternetPopup {
public:
    void Show(const std::shared_ptr<UI::UIElements::Popups::MessagePopupViewModel>& vm) override {
        shown.push_back(vm);
    }
    void Hide(const std::shared_ptr<UI::UIElements::Popups::MessagePopupViewModel>& vm) override {
        hidden.push_back(vm);
    }
    std::vector<std::shared_ptr<UI::UIElements::Popups::MessagePopupViewModel>> shown, hidden;
};

}  // namespace HttpTest
